#include "platform/engine/Format.h"
#include "platform/engine/RealScheduler.h"
#include "platform/engine/Scenes.h"
#include "tests/support/RealTime.h"
#include "tests/support/World.h"

namespace zorvik::test {
namespace {

using testing::ElementsAre;

struct Stepper : Component {
    Stepper(Scheduler& scheduler, QStringList& steps) : Component(scheduler), steps(steps) {}

    Routine Outer() {
        steps << "outer";
        co_await Inner();
        steps << "after inner";
    }
    Routine Inner() {
        co_await seconds(1);
        steps << "inner";
        if (const auto call = interrupt)
            call();
    }
    Routine Ask(std::function<void(int)>* reply) {
        Answer<int> answer;
        *reply = answer.callback();
        const int value = co_await answer;
        steps << QString::number(value);
    }

    QStringList& steps;
    std::function<void()> interrupt;
};

struct EngineTest : testing::Test {
    VirtualScheduler scheduler;
    QStringList steps;
    std::unique_ptr<Stepper> stepper = std::make_unique<Stepper>(scheduler, steps);
};

TEST_F(EngineTest, DelayedCallsRunInOrderUnlessCancelled) {
    stepper->after(2, [&] { steps << "late"; });
    stepper->after(1, [&] { steps << "first"; });
    Task cancelled = stepper->after(1, [&] { steps << "cancelled"; });
    const Task second = stepper->after(1, [&] { steps << "second"; });
    cancelled.cancel();
    scheduler.advance(0.999);
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_TRUE(second.running());
    scheduler.advance(1.001);
    EXPECT_THAT(steps, ElementsAre("first", "second", "late"));
    EXPECT_FALSE(second.running());
}

TEST_F(EngineTest, RoutineRunsToItsFirstWaitAndThroughNestedOnes) {
    const Task task = stepper->start(stepper->Outer());
    EXPECT_THAT(steps, ElementsAre("outer"));
    scheduler.advance(1);
    EXPECT_THAT(steps, ElementsAre("outer", "inner", "after inner"));
    EXPECT_FALSE(task.running());
}

TEST_F(EngineTest, NothingRunsOnceItsComponentIsGone) {
    std::function<void(int)> reply;
    stepper->start(stepper->Inner());
    stepper->start(stepper->Ask(&reply));
    stepper->after(1, [&] { steps << "delayed"; });
    const std::function<void(int)> guarded = stepper->guard([&](int) { steps << "guarded"; });
    stepper.reset();
    reply(1);
    guarded(1);
    scheduler.advance(5);
    EXPECT_THAT(steps, ElementsAre());
}

TEST_F(EngineTest, RoutineMayDestroyItsOwnComponent) {
    stepper->interrupt = [&] { stepper.reset(); };
    stepper->start(stepper->Outer());
    scheduler.advance(5);
    EXPECT_THAT(steps, ElementsAre("outer", "inner"));
}

TEST_F(EngineTest, AnswerResumesItsRoutineOnce) {
    std::function<void(int)> reply;
    stepper->start(stepper->Ask(&reply));
    reply(7);
    reply(8);
    EXPECT_THAT(steps, ElementsAre("7"));
}

TEST_F(EngineTest, SceneChangeWaitsForTheCallerAndEndsTheOldScene) {
    SceneManager scenes(scheduler);
    scenes.LoadScene(SceneId::Lobby);
    scheduler.advance(0);
    scenes.active()->after(1, [&] { steps << "lobby timer"; });
    scenes.LoadScene(SceneId::Table);
    scenes.LoadScene(SceneId::EmptyScene);
    EXPECT_EQ(scenes.activeId(), SceneId::Lobby);
    scheduler.advance(2);
    EXPECT_EQ(scenes.activeId(), SceneId::EmptyScene);
    EXPECT_THAT(steps, ElementsAre());
}

TEST(RealScheduler, WakesForACallThatIsEarlierThanTheArmedOne) {
    RealScheduler scheduler;
    double ranAt = 0;
    scheduler.schedule(600, [] {});
    scheduler.schedule(0.05, [&] { ranAt = scheduler.now(); });
    ASSERT_TRUE(waitUntil([&] { return ranAt > 0; }));
    EXPECT_GE(ranAt, 0.05);
}

TEST(Random, RangeCoversItsValuesEvenlyAndExcludesTheEnd) {
    SeededRandom random(3);
    std::map<int, int> counts;
    for (int i = 0; i < 30'000; ++i)
        ++counts[random.Range(-1, 2)];
    ASSERT_EQ(counts.size(), 3u);
    for (const int value : {-1, 0, 1})
        EXPECT_NEAR(counts[value], 10'000, 400);
}

TEST(Format, NumbersIgnoreTheLocale) {
    QLocale::setDefault(QLocale::German);
    const std::pair<QString, const char*> cases[] = {
        {f2(2.675), "2.68"},         {f2(1.005), "1.01"},
        {f2(-0.001), "0.00"},        {f2(1234.5), "1234.50"},
        {general(0.1 + 0.2), "0.3"}, {general(500000), "500000"},
        {grouped(-123), "-123"},     {grouped(1234567.5, 2), "12,34,567.50"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(parseNumber(" 12.5 "), 12.5);
    for (const char* bad : {"", "12,5", "inf", "nan", "1e999"})
        EXPECT_FALSE(parseNumber(bad)) << bad;
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace zorvik::test
