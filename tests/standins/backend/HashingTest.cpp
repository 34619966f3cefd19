/*
 * Checks how slow work is admitted by address and account, and what password hashing returns and
 * remembers. Results reach their callbacks only when the simulation moves on, so each test starts
 * work, lets the simulation advance or settle, and then looks at what was collected.
 */
#include "standins/common/PasswordHashing.h"
#include "tests/support/World.h"

#include <gmock/gmock.h>

#include <future>

namespace zorvik::test {
namespace {

using standin::Requester;
using standin::SlowWork;

// Work that holds its worker until the test lets it go, so that what waits can be counted.
struct HeldWork {
    SlowWork::Work work() {
        // Bounded, so that work run on the spot by mistake fails the test rather than hangs it.
        return [gate = gate] {
            // The result of the wait is ignored: released or timed out, the work returns the same
            // bytes.
            gate.wait_for(std::chrono::seconds(10));
            return QByteArray("done");
        };
    }
    std::promise<void> release;
    // Each piece of work copies this shared future, so a single set_value releases them all. It is
    // made from the promise, which must be declared first.
    std::shared_future<void> gate = release.get_future().share();
};

TEST(SlowWork, SharesItsPlacesSoThatNoAddressOrAccountTakesThemAllAndOwnersKeepSome) {
    Simulation simulation(1);
    // Of six places two are reserved, which leaves four for requesters that their accounts don't
    // know.
    SlowWork work(simulation.scheduler,
                  {.threads = 1, .perCaller = 2, .perAccount = 1, .total = 6, .reserved = 2});
    HeldWork held;
    int done = 0;
    // The rows build on each other. Four unknown requesters fill the open places, so "n5" is
    // refused, and two known ones then take the reserved places. Account "n1" may have one of each
    // kind waiting, since the two are counted apart.
    const struct {
        Requester requester;
        bool admitted;
        const char* why;
    } cases[] = {
        {{"a", "n1"}, true, ""},
        {{"a", "n2"}, true, ""},
        {{"a", "n3"}, false, "the address has two waiting"},
        {{"b", "n1"}, false, "the account has one waiting"},
        {{"b", "n3"}, true, ""},
        {{"c", "n4"}, true, ""},
        {{"d", "n5"}, false, "the rest is kept for those whom accounts know"},
        {{"d", "n1", true}, true, "one known to the account"},
        {{"e", "n1", true}, false, "the account has one waiting for those it knows"},
        {{"e", "n6", true}, true, ""},
        {{"f", "n7", true}, false, "all six are taken"},
    };
    int admitted = 0;
    for (const auto& each : cases) {
        EXPECT_EQ(work.admits(each.requester), each.admitted)
            << each.requester.caller.toStdString() << ' ' << each.requester.account.toStdString() << ": "
            << each.why;
        if (each.admitted) {
            work.run(each.requester, held.work(),
                     [&](const QByteArray& result) { done += result == "done"; });
            ++admitted;
        }
    }
    held.release.set_value();
    // Though the gate is open, the callbacks must wait for the scheduler, so callers needn't
    // expect one to run while they are still inside run.
    EXPECT_EQ(done, 0) << "never inside the call";
    // Virtual time waits for the workers.
    simulation.advance(0.001);
    EXPECT_EQ(done, admitted);
    // The same requester was refused above, so finished work has given its place back.
    EXPECT_TRUE(work.admits({"d", "n5"}));
}

TEST(PasswordHashing, ServesTheBackendAndTheCloudWithOneSetOfParametersAndKnowsWhoHasShownAPassword) {
    World world;
    standin::PasswordHashing& hashing = world.hashing;
    std::vector<QByteArray> results;
    // The callback must have run before back() is read, as the list is empty on the first call;
    // settle sees to that.
    const auto run = [&](const standin::PasswordTask& task) {
        hashing.run(task, [&](const QByteArray& result) { results.push_back(result); });
        world.settle();
        return results.back();
    };
    const QByteArray hash = run({{"127.0.0.1", "9000000001"}, "open sesame"});
    // The parameters are part of the hash: 65536 KiB, which is 64 MiB, two passes and one lane.
    EXPECT_THAT(hash.toStdString(), testing::StartsWith("$argon2id$v=19$m=65536,t=2,p=1$"));
    // With a hash the task checks the password instead of making a new hash: "1" means a match and
    // an empty result means none.
    EXPECT_EQ(run({{"127.0.0.2", "9000000001"}, "guess", hash}), "");
    EXPECT_FALSE(hashing.knows("127.0.0.2", "9000000001"));
    EXPECT_EQ(run({{"127.0.0.1", "9000000001"}, "open sesame", hash}), "1");
    EXPECT_TRUE(hashing.knows("127.0.0.1", "9000000001"));
    EXPECT_FALSE(hashing.knows("127.0.0.1", "9000000002"));
    // A match is remembered for one pair of address and account, and has lapsed once exactly
    // knownSeconds have passed.
    world.advance(standin::PasswordHashing::knownSeconds);
    EXPECT_FALSE(hashing.knows("127.0.0.1", "9000000001"));
}

} // namespace
} // namespace zorvik::test
