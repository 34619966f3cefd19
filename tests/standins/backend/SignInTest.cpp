#include "standins/backend/Guesses.h"
#include "standins/backend/Proofs.h"
#include "tests/standins/backend/BackendFixture.h"

namespace zorvik::test {
namespace {

using standin::Guesses;
using standin::Proofs;

struct BackendSignIn : BackendFixture {
    const QJsonObject tryCode(const QString& mobile, const QString& code) {
        return send("PUT", "api/registration", {{"mobile", mobile}, {"otp", code}});
    }
    const QJsonObject tryPassword(const QString& mobile, const QString& password, const QString& otp = {}) {
        QJsonObject body{{"mobile", mobile}, {"password", password}};
        if (!otp.isEmpty())
            body["otp"] = otp;
        return post("/api/login", body);
    }
    QString freshCode(const QString& mobile = "9000000001") {
        EXPECT_EQ(status(signIn(mobile, "")), "201");
        return backend.inbox().lastCode(mobile);
    }
};

TEST_F(BackendSignIn, OnlyTheUsersOwnVerificationIdOpensTheAccount) {
    EXPECT_EQ(status(signIn(bala, "")), "404");
    ASSERT_EQ(status(post("/api/registration", userBody(bala))), "200");
    const QString id = tryCode(bala, backend.inbox().lastCode(bala))["data"]["otp_ref_Id"].toString();

    EXPECT_EQ(signIn(bala, id)["data"]["mobile"], bala);
    EXPECT_TRUE(backend.verifies(bala, id));
    for (const QString& wrong :
         {QString(), id.toUpper() + "0", backend.createPlayer(asha), QString("' OR 1=1 --")}) {
        const QJsonObject reply = signIn(bala, wrong);
        EXPECT_EQ(status(reply), "201");
        EXPECT_FALSE(reply.contains("data"));
        EXPECT_FALSE(backend.verifies(bala, wrong));
    }
    // Requests that prove nothing must not give the id away.
    EXPECT_FALSE(post("/api/updateuser", userBody(bala))["data"].toObject().contains("otp_ref_Id"));

    backend.setBlocked(bala);
    EXPECT_EQ(signIn(bala, id)["message"], "User is blocked!");
    EXPECT_FALSE(backend.verifies(bala, id));
}

TEST_F(BackendSignIn, ACodeIsGoodOnceForAWhileAndForAFewTries) {
    const QString replaced = freshCode();
    QString code = freshCode();
    EXPECT_EQ(status(tryCode(asha, replaced)), "420");
    EXPECT_EQ(status(tryCode(asha, code)), "200");
    EXPECT_EQ(status(tryCode(asha, code)), "420");

    code = freshCode();
    world.advance(Proofs::codeSeconds);
    EXPECT_EQ(status(tryCode(asha, code)), "420");

    for (const int misses : {Proofs::maxTries - 1, Proofs::maxTries}) {
        code = freshCode();
        for (int i = 0; i < misses; ++i)
            tryCode(asha, "000000");
        EXPECT_EQ(status(tryCode(asha, code)), misses < Proofs::maxTries ? "200" : "420");
    }
}

TEST_F(BackendSignIn, APasswordOpensNothingUntilItsSetterEntersTheCodeSentToTheNumber) {
    EXPECT_EQ(status(post("/api/registration", userBody(bala, {{"password", "open sesame"}}))), "200");
    EXPECT_TRUE(world.database.value("SELECT hash FROM user_passwords").toString().startsWith("$argon2"));
    const QString sent = backend.inbox().lastCode(bala);
    // Registering the number again must not replace the password.
    EXPECT_EQ(status(post("/api/registration", userBody(bala, {{"password", "guess"}}))), "404");

    const QJsonObject unproved = tryPassword(bala, "open sesame");
    EXPECT_EQ(status(unproved), "201");
    EXPECT_FALSE(unproved.contains("data"));
    const QString code = backend.inbox().lastCode(bala);
    EXPECT_NE(code, sent);
    for (const auto& [password, otp] :
         {std::pair<QString, QString>{"open sesame", "000000"}, {"guess", code}}) {
        const QJsonObject refused = tryPassword(bala, password, otp);
        EXPECT_EQ(status(refused), "420") << password;
        EXPECT_FALSE(refused.contains("data")) << password;
    }
    const QString id = tryPassword(bala, "open sesame", code)["data"]["otp_ref_Id"].toString();
    EXPECT_TRUE(backend.verifies(bala, id));
    // From now on the password alone is enough.
    EXPECT_TRUE(backend.verifies(bala, tryPassword(bala, "open sesame")["data"]["otp_ref_Id"].toString()));
}

TEST_F(BackendSignIn, AnAccountIsOpenedWithItsPasswordOrNotAtAll) {
    const QJsonObject registration = userBody(bala, {{"password", "open sesame"}, {"username", "bala"}});
    world.database.run(
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON user_passwords BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_NE(status(post("/api/registration", registration)), "200");
    world.database.run("DROP TRIGGER refuse");
    EXPECT_EQ(status(signIn(bala, "")), "404");
    EXPECT_TRUE(backend.ledger(bala).empty());

    EXPECT_EQ(status(post("/api/registration", registration)), "200");
    EXPECT_EQ(status(tryPassword(bala, "open sesame")), "201");
    EXPECT_EQ(backend.userName(bala), "bala");
}

TEST_F(BackendSignIn, TheOwnersSignInByPhoneRemovesAPasswordThatWasNeverProved) {
    post("/api/registration", userBody(bala, {{"password", "stranger"}}));
    EXPECT_EQ(status(tryPassword(bala, "stranger")), "201");
    EXPECT_EQ(status(tryCode(bala, backend.inbox().lastCode(bala))), "200");

    EXPECT_EQ(status(signIn(bala, "")), "201");
    EXPECT_EQ(tryPassword(bala, "stranger", backend.inbox().lastCode(bala))["message"],
              "Wrong mobile number or password.");
    EXPECT_FALSE(world.database.value("SELECT 1 FROM user_passwords").isValid());
}

TEST_F(BackendSignIn, WrongPasswordsSlowTheGuesserAndNotTheOwner) {
    post("/api/registration", userBody(bala, {{"password", "open sesame"}}));
    tryPassword(bala, "open sesame", backend.inbox().lastCode(bala));
    const auto guess = [&](const QString& mobile) {
        caller = "10.0.0.66";
        const QString message = tryPassword(mobile, "guess")["message"].toString();
        caller = "127.0.0.1";
        return message.startsWith("Wrong") ? "wrong" : message.startsWith("Too many") ? "wait" : message;
    };
    for (int i = 0; i < Guesses::freePerNumber; ++i)
        EXPECT_EQ(guess(bala), "wrong");
    EXPECT_EQ(guess(bala), "wait");
    EXPECT_EQ(status(tryPassword(bala, "open sesame")), "200");
    EXPECT_EQ(status(tryCode(bala, freshCode(bala))), "200");

    // Each wait is twice the one before, and the misses are remembered for a day.
    for (const qint64 wait : {1, 2, 4, 8}) {
        world.advance(wait - 1);
        EXPECT_EQ(guess(bala), "wait") << wait;
        world.advance(1);
        EXPECT_EQ(guess(bala), "wrong") << wait;
    }
    world.advance(Guesses::memorySeconds - 60);
    EXPECT_EQ(guess(bala), "wrong");
    world.advance(31);
    EXPECT_EQ(guess(bala), "wait");

    // Trying other numbers is slowed down too.
    QString spread;
    for (int i = 0; i < Guesses::freePerCaller; ++i)
        spread += guess(QString("90000001%1").arg(i, 2, 10, QChar('0'))) == "wrong" ? "." : "x";
    EXPECT_THAT(spread.toStdString(), testing::EndsWith("x"));
}

TEST_F(BackendSignIn, AnAccountMadeByPhoneHasNoPassword) {
    post("/api/registration", userBody(bala));
    EXPECT_EQ(status(tryPassword(bala, bala)), "420");
    EXPECT_EQ(status(tryPassword(bala, "")), "420");
}

TEST_F(BackendSignIn, AnSmsReachesOnlyItsNumberOnceAndWaitsForAListener) {
    MemoryDialer dialer(world.scheduler, world.links);
    const auto link = dialer.dial("ws://127.0.0.1:2/device");
    QStringList texts;
    QObject::connect(link.get(), &Link::received, [&](const QByteArray& sms) {
        texts << QJsonDocument::fromJson(sms)["text"].toString();
    });
    const auto listen = [&](const QString& number) {
        link->send(R"({"listen":")" + number.toUtf8() + R"("})");
        world.settle();
    };
    world.settle();
    const QString code = freshCode();

    listen(bala);
    EXPECT_TRUE(texts.isEmpty());
    listen(asha);
    listen(asha);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].split(' ').contains(code) && texts[0].contains("Zorvik"));
    freshCode();
    world.settle();
    EXPECT_EQ(texts.size(), 2);
}

} // namespace
} // namespace zorvik::test
