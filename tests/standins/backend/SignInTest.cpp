#include "standins/backend/Proofs.h"
#include "tests/standins/backend/BackendFixture.h"

namespace zorvik::test {
namespace {

using standin::Proofs;

struct BackendSignIn : BackendFixture {
    const QJsonObject tryCode(const QString& mobile, const QString& code) {
        return send("PUT", "api/registration", {{"mobile", mobile}, {"otp", code}});
    }
    const QJsonObject tryPassword(const QString& mobile, const QString& password) {
        return post("/api/login", {{"mobile", mobile}, {"password", password}});
    }
    QString freshCode() {
        EXPECT_EQ(status(signIn(asha, "")), "201");
        return backend.inbox().lastCode(asha);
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

TEST_F(BackendSignIn, APasswordIsHashedAndTriesAreLimited) {
    post("/api/registration", userBody(bala, {{"password", "open sesame"}}));
    EXPECT_TRUE(world.database.value("SELECT hash FROM passwords").toString().startsWith("$argon2"));
    // Registering the number again must not replace the password.
    EXPECT_EQ(status(post("/api/registration", userBody(bala, {{"password", "guess"}}))), "404");

    for (int i = 0; i < Proofs::maxTries; ++i)
        EXPECT_EQ(status(tryPassword(bala, "guess")), "420");
    EXPECT_EQ(status(tryPassword(bala, "open sesame")), "420");
    world.advance(Proofs::lockSeconds);
    EXPECT_TRUE(backend.verifies(bala, tryPassword(bala, "open sesame")["data"]["otp_ref_Id"].toString()));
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
