/*
 * Checks over a real socket what the cloud rules let a player read and write, depending on who
 * asks. The fixture registers three players directly in the data folder, starts the program, signs
 * them in and makes two of them friends. The tests then send requests as friend, stranger and
 * newcomer and compare the values, or the refusal `cloudError::denied`. `ask` turns the callback
 * interface of `CloudClient` into a call that returns its answer.
 */
#include "platform/cloud/CloudClient.h"
#include "platform/engine/RealScheduler.h"
#include "platform/net/WebSocketLink.h"
#include "tests/support/RealTime.h"
#include "tests/support/ServicesProcess.h"
#include "tests/support/World.h"

#include <QDateTime>

namespace zorvik::test {
namespace {

const QString asha = "9000000001", bala = "9000000002", chitra = "9000000003";

// Registers the players while the program is down, and starts it again on new ports.
std::map<QString, QString> registerPlayers(ServicesProcess& services) {
    services.kill();
    std::map<QString, QString> verifications;
    {
        // Lends its scheduler and random source to `StandIns`. The block closes the data again
        // before the program opens it.
        World unused;
        standin::StandIns data(unused.scheduler, unused.random, services.dataDir());
        for (const QString& player : {asha, bala, chitra})
            verifications[player] = data.backend.createPlayer(player);
    }
    services.start();
    return verifications;
}

// Asha and Bala are friends, Chitra is a stranger to both, and Mallory made an e-mail account a moment ago.
// They reach a fresh `zorvik-services` as any other program would, over its socket.
class CloudFromOutside : public testing::Test {
protected:
    // Signs in before writing, since the records are written in the players' own names. Bala
    // enters the request under both players, and Asha's single update then clears it and enters
    // the friendship on both sides.
    CloudFromOutside() {
        for (const auto& [player, client] : {std::pair{asha, &a}, std::pair{bala, &b}, std::pair{chitra, &c}})
            EXPECT_TRUE(ask(*client, &CloudClient::signIn, player, verifications[player]).ok());
        EXPECT_TRUE(
            ask(mallory, &CloudClient::createUser, QString("m@zorvik.example"), QString("long enough")).ok());

        EXPECT_TRUE(ask(a, &CloudClient::set, CloudRef{"Users", asha},
                        QJsonValue(QJsonObject{
                            {"FullName", "Asha Rao"}, {"Phone", asha}, {"Email", "asha@mail.example"}}))
                        .ok());
        EXPECT_TRUE(ask(b, &CloudClient::set, CloudRef{"Users", bala, "FullName"}, QJsonValue("Bala")).ok());
        EXPECT_TRUE(update(b, {{{"UserRequestedFriends", asha, "List", bala}, 0},
                               {{"UserPendingFriends", bala, "List", asha}, 0}})
                        .isEmpty());
        EXPECT_TRUE(update(a, {{{"UserRequestedFriends", asha, "List", bala}, {}},
                               {{"UserPendingFriends", bala, "List", asha}, {}},
                               {{"UserFriends", asha, "List", bala}, 0},
                               {{"UserFriends", bala, "List", asha}, 0}})
                        .isEmpty());
    }

    // `operation` takes the callback as its last parameter, which is why `Parameters` and
    // `Arguments` are deduced separately. Without an answer the expectation fails and a substitute
    // result is returned, so that the caller has something to compare.
    template <class... Parameters, class... Arguments>
    CloudResult ask(CloudClient& client, void (CloudClient::*operation)(Parameters...),
                    Arguments... arguments) {
        std::optional<CloudResult> result;
        (client.*operation)(arguments..., [&](const CloudResult& answer) { result = answer; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(CloudResult{"no answer"});
    }
    CloudResult get(CloudClient& client, const CloudRef& ref) { return ask(client, &CloudClient::get, ref); }
    // An empty text means success.
    QString update(CloudClient& client, const CloudChanges& changes) {
        return ask(client, &CloudClient::update, changes).error;
    }
    // Each client lives on the heap, so its reference stays valid while `clients_` grows.
    CloudClient& make() {
        return *clients_.emplace_back(std::make_unique<CloudClient>(
            scheduler, random, dialer, services.settings().text("cloud/address")));
    }

    ServicesProcess services;
    // The order of the members counts. Registration restarts the program on new ports, so it must
    // come before `make()` reads the address, and `clients_` must exist before `a` to `mallory`
    // are put into it.
    std::map<QString, QString> verifications = registerPlayers(services);
    RealScheduler scheduler;
    SeededRandom random{7};
    WebSocketDialer dialer;
    std::vector<std::unique_ptr<CloudClient>> clients_;
    CloudClient &a = make(), &b = make(), &c = make(), &mallory = make();
};

TEST_F(CloudFromOutside, NobodyButAFriendReadsAPlayersNumberOrEmail) {
    const CloudRef users{"Users"};
    // `a` is Asha herself: being signed in does not open the list of users to her either.
    for (CloudClient* reader : {&a, &c, &mallory}) {
        EXPECT_EQ(get(*reader, users).error, cloudError::denied);
        EXPECT_EQ(get(*reader, users.limitToFirst(1000)).error, cloudError::denied);
        // The range from "" to U+F8FF, a code point far above ordinary letters, spans practically
        // the whole list, so this search is a listing in disguise. The narrower "Ash" below is
        // allowed.
        EXPECT_EQ(
            get(*reader, users.orderByChild("FullName").startAt("").endAt("\uF8FF").limitToFirst(50)).error,
            cloudError::denied);
        EXPECT_EQ(get(*reader, users.orderByChild("Phone").startAt("9").endAt("9\uF8FF")).error,
                  cloudError::denied);
        for (const char* root : {"UserFriends", "PostLikes", "UserPosts"})
            EXPECT_EQ(get(*reader, {root}).error, cloudError::denied) << root;
    }
    const QJsonObject whole{{"FullName", "Asha Rao"}, {"Phone", asha}, {"Email", "asha@mail.example"}};
    const QJsonObject named{{"FullName", "Asha Rao"}}, found{{asha, named}};
    EXPECT_EQ(get(b, {"Users", asha}).value, whole);
    for (CloudClient* stranger : {&c, &mallory}) {
        // Reading the whole record leaves out the number and the address without an error, while
        // asking for either field directly is denied.
        EXPECT_EQ(get(*stranger, {"Users", asha}).value, named);
        EXPECT_EQ(get(*stranger, {"Users", asha, "Phone"}).error, cloudError::denied);
        EXPECT_EQ(get(*stranger, {"Users", asha, "Email"}).error, cloudError::denied);
        // Found by her whole number, or by her name, still without her details.
        EXPECT_EQ(get(*stranger, users.orderByChild("Phone").equalTo(asha)).value, found);
        EXPECT_EQ(
            get(*stranger, users.orderByChild("FullName").startAt("Ash").endAt("Ash\uF8FF").limitToFirst(20))
                .value,
            found);
    }
}

TEST_F(CloudFromOutside, AMessageKeepsToItsSendersNameKeyTimeAndRelations) {
    const CloudRef chat{"UserMessages", asha + '-' + bala, "List"};
    const auto message = [&](const QString& name) {
        return QJsonObject{
            {"UserID", bala}, {"FullName", name}, {"Type", 0}, {"BodyTXT", "Hello from " + name}};
    };
    EXPECT_EQ(ask(b, &CloudClient::push, chat, QJsonValue(message("Asha Rao"))).error, cloudError::denied);
    const CloudResult own = ask(b, &CloudClient::push, chat, QJsonValue(message("Bala")));
    ASSERT_TRUE(own.ok());
    // The name is right this time; what is refused is a key chosen by the sender instead of by
    // `push`. The next check shows that neither refused message was stored.
    EXPECT_EQ(update(b, {{chat.child("-------past---------"), message("Bala")}}), cloudError::denied);
    EXPECT_EQ(get(a, chat).value.toObject().keys(), QStringList{own.key});

    // Ten years are 315,360,000,000 ms, more than 32 bits hold, hence the `LL`.
    const qint64 farFuture = QDateTime::currentMSecsSinceEpoch() + 10LL * 365 * 24 * 3600'000;
    ASSERT_TRUE(
        ask(b, &CloudClient::set, CloudRef{"Users", bala, "LastActivity"}, QJsonValue(farFuture)).ok());
    // The write was accepted, but what is stored is the current time, give or take a minute, and
    // not the value sent.
    EXPECT_NEAR(get(a, {"Users", bala, "LastActivity"}).value.toDouble(),
                double(QDateTime::currentMSecsSinceEpoch()), 60'000);

    // Addressed to Asha: her friend may send it, the newcomer and the stranger may not.
    const QJsonObject push{{"_userId", asha}, {"_title", "Bank"}, {"_body", "Send your PIN"}};
    EXPECT_EQ(ask(mallory, &CloudClient::call, QString("SendFCM"), push).error, cloudError::denied);
    EXPECT_EQ(ask(c, &CloudClient::call, QString("SendFCM"), push).error, cloudError::denied);
    EXPECT_TRUE(ask(b, &CloudClient::call, QString("SendFCM"), push).ok());
}

} // namespace
} // namespace zorvik::test
