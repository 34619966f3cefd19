/*
 * Sends sign-in requests to a test backend and checks which proof opens an account: a one-time
 * code, a password or the account's own id. Tests ask for a code, read it from the backend's inbox
 * and send it back, while world.advance() moves the clock that spacing, expiry and waits are
 * measured on. A status of 200 means success, 201 without data asks for a code, 420 refuses, and
 * 404 means an unknown number or, on registration, one already taken. Some limits are kept per
 * address, so caller must be set before the requests it should apply to.
 */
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
        // Without a code the body has no otp field at all, so this helper makes both the
        // password-only request and the one that proves the number as well.
        if (!otp.isEmpty())
            body["otp"] = otp;
        return post("/api/login", body);
    }
    // A 201 also comes back when the pace holds a new code back, and then lastCode() would return
    // the previous one. Advance the clock by the spacing first, unless the last code has been
    // spent.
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
    // The appended "0" makes the second candidate differ even if the id has no letters. The third
    // is a genuine id, but of another account. Each is answered like a request with no id: a code
    // is asked for and no data is shown.
    for (const QString& wrong :
         {QString(), id.toUpper() + "0", backend.createPlayer(asha), QString("' OR 1=1 --")}) {
        const QJsonObject reply = signIn(bala, wrong);
        EXPECT_EQ(status(reply), "201");
        EXPECT_FALSE(reply.contains("data"));
        EXPECT_FALSE(backend.verifies(bala, wrong));
    }
    // Requests that prove nothing must not give the id away.
    EXPECT_FALSE(post("/api/updateuser", userBody(bala))["data"].toObject().contains("otp_ref_Id"));

    // The same id worked above, so the refusal comes from the block alone.
    backend.setBlocked(bala);
    EXPECT_EQ(signIn(bala, id)["message"], "User is blocked!");
    EXPECT_FALSE(backend.verifies(bala, id));
}

TEST_F(BackendSignIn, ACodeIsGoodOnceForAWhileAndForAFewTries) {
    const QString replaced = freshCode();
    world.advance(Proofs::codesPerNumber.spacing);
    QString code = freshCode();
    // The first code is still young enough here; it fails because a newer one has replaced it. The
    // newer one then works once, and its second use is refused.
    EXPECT_EQ(status(tryCode(asha, replaced)), "420");
    EXPECT_EQ(status(tryCode(asha, code)), "200");
    EXPECT_EQ(status(tryCode(asha, code)), "420");

    // No advance is needed before this request, because the code that was just spent no longer
    // holds up the next one.
    code = freshCode();
    // The limit is exclusive: a code whose age is exactly codeSeconds is already refused.
    world.advance(Proofs::codeSeconds);
    EXPECT_EQ(status(tryCode(asha, code)), "420");

    // One miss short of the limit leaves the right code usable; reaching the limit kills it, even
    // when the next try is correct.
    for (const int misses : {Proofs::maxTries - 1, Proofs::maxTries}) {
        code = freshCode();
        for (int i = 0; i < misses; ++i)
            tryCode(asha, "000000");
        EXPECT_EQ(status(tryCode(asha, code)), misses < Proofs::maxTries ? "200" : "420");
    }
}

TEST_F(BackendSignIn, ANumberGetsACodeAtMostEveryHalfMinuteAndFiveTimesAnHourWhoeverAsks) {
    // Someone asks every 5 s, from a new address each time.
    const auto askUntil = [&](qint64 until) {
        QList<qint64> sentAt;
        for (qint64 second = world.scheduler.now(); second < until; second += 5) {
            caller = QString("127.1.%1.%2").arg(second / 250 % 250).arg(second % 250 + 1).toLatin1();
            const QJsonObject reply = signIn(asha, "");
            EXPECT_EQ(status(reply), "201");
            if (reply["message"] == "OTP sent")
                sentAt << second;
            else
                EXPECT_GT(reply["resend_seconds"].toInt(), 0) << second;
            // Must equal the loop's step, or second would drift away from the clock and sentAt
            // would hold wrong times.
            world.advance(5);
        }
        return sentAt;
    };
    EXPECT_EQ(askUntil(150), (QList<qint64>{0, 30, 60, 90, 120}));
    // Five codes went out, the oldest at 0. It leaves the hour's count at 3600 and the clock shows
    // 150, so 3450 seconds remain.
    EXPECT_EQ(signIn(asha, "")["resend_seconds"].toInt(), 3600 - 150);

    // A code that signed its owner in leaves the pace to the others.
    EXPECT_EQ(status(tryCode(asha, backend.inbox().lastCode(asha))), "200");
    // Spending the code of second 120 leaves four in the count, so one more goes out at 150. The
    // count is full again until the code of second 0 is an hour old.
    EXPECT_EQ(askUntil(3610), (QList<qint64>{150, 3600}));
}

TEST_F(BackendSignIn, WrongCodesCountForTheNumberWhateverTheCodeAndForTheCaller) {
    // Ten addresses guess, five times at the first code and five at the second.
    QString code = freshCode();
    QStringList answers;
    for (int i = 0; i < 12; ++i) {
        caller = "127.2.0." + QByteArray::number(i + 1);
        if (i == Proofs::maxTries) {
            world.advance(Proofs::codesPerNumber.spacing);
            code = freshCode();
        }
        // The first two words are enough to tell a miss, "Invalid OTP", from a refusal to check at
        // all, "Too many".
        answers << tryCode(asha, "000000")["message"].toString().section(' ', 0, 1);
    }
    EXPECT_EQ(answers, QStringList(10, "Invalid OTP") + QStringList(2, "Too many"));
    // Even the right code waits now, and no new code comes meanwhile.
    const QJsonObject late = tryCode(asha, code);
    EXPECT_EQ(status(late), "420");
    // The wait runs from the first misses at second 0, and the clock has moved by one spacing
    // since, so with a spacing of 30 it is 3570 seconds.
    EXPECT_EQ(late["resend_seconds"].toInt(), 3600 - Proofs::codesPerNumber.spacing);
    EXPECT_NE(signIn(asha, "")["message"], "OTP sent");
    world.advance(late["resend_seconds"].toInt());
    EXPECT_EQ(status(tryCode(asha, code)), "420") << "it has expired";
    EXPECT_EQ(status(tryCode(asha, freshCode())), "200");

    // One address that guesses at many numbers' codes.
    caller = "127.3.0.1";
    answers.clear();
    // The bound is inclusive on purpose: the first missesPerCaller.most guesses are checked and
    // the one after them is turned away.
    for (int i = 0; i <= Proofs::missesPerCaller.most; ++i) {
        const QString number = QString("90000003%1").arg(i, 2, 10, QChar('0'));
        backend.createPlayer(number);
        answers << tryCode(number, "000000")["message"].toString().section(' ', 0, 1);
    }
    EXPECT_EQ(answers, QStringList(Proofs::missesPerCaller.most, "Invalid OTP") + QStringList{"Too many"});
}

TEST_F(BackendSignIn, APasswordOpensNothingUntilItsSetterEntersTheCodeSentToTheNumber) {
    EXPECT_EQ(status(post("/api/registration", userBody(bala, {{"password", "open sesame"}}))), "200");
    EXPECT_TRUE(world.database.value("SELECT hash FROM user_passwords").toString().startsWith("$argon2"));
    const QString sent = backend.inbox().lastCode(bala);
    // Registering the number again must not replace the password.
    EXPECT_EQ(status(post("/api/registration", userBody(bala, {{"password", "guess"}}))), "404");

    // Lets the pace allow a second code, which the password request below has to trigger.
    world.advance(Proofs::codesPerNumber.spacing);
    const QJsonObject unproved = tryPassword(bala, "open sesame");
    EXPECT_EQ(status(unproved), "201");
    EXPECT_FALSE(unproved.contains("data"));
    const QString code = backend.inbox().lastCode(bala);
    EXPECT_NE(code, sent);
    // Each pair is half right: the password with a wrong code, then a wrong password with the
    // right code. The second must not spend the code, since the sign-in below still needs it.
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
    // Makes storing the password fail in the middle of a registration. Nothing of the account may
    // remain: the number stays unknown and its ledger empty.
    world.database.run(
        "CREATE TEMP TRIGGER refuse BEFORE INSERT ON user_passwords BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_NE(status(post("/api/registration", registration)), "200");
    world.database.run("DROP TRIGGER refuse");
    EXPECT_EQ(status(signIn(bala, "")), "404");
    EXPECT_TRUE(backend.ledger(bala).empty());

    // The identical request works now, so the failed one has not kept the number or the user name.
    // The 201 that follows shows that the password was stored and awaits its proof.
    EXPECT_EQ(status(post("/api/registration", registration)), "200");
    EXPECT_EQ(status(tryPassword(bala, "open sesame")), "201");
    EXPECT_EQ(backend.userName(bala), "bala");
}

TEST_F(BackendSignIn, TheOwnersSignInByPhoneRemovesAPasswordThatWasNeverProved) {
    post("/api/registration", userBody(bala, {{"password", "stranger"}}));
    EXPECT_EQ(status(tryPassword(bala, "stranger")), "201");
    EXPECT_EQ(status(tryCode(bala, backend.inbox().lastCode(bala))), "200");

    EXPECT_EQ(status(signIn(bala, "")), "201");
    // Password and code are both the ones that would have opened the account before the owner
    // signed in. The refusal therefore shows that the password itself is gone, as the empty table
    // confirms.
    EXPECT_EQ(tryPassword(bala, "stranger", backend.inbox().lastCode(bala))["message"],
              "Wrong mobile number or password.");
    EXPECT_FALSE(world.database.value("SELECT 1 FROM user_passwords").isValid());
}

TEST_F(BackendSignIn, WrongPasswordsSlowTheGuesserAndNotTheOwner) {
    post("/api/registration", userBody(bala, {{"password", "open sesame"}}));
    tryPassword(bala, "open sesame", backend.inbox().lastCode(bala));
    // Guesses come from an address of their own, and caller is put back afterwards so that the
    // requests between them count as the owner's.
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
        // With a wait of 4, a guess after 3 seconds is turned away and one a second later is
        // checked. Being turned away does not count as a miss, or the next wait would be longer
        // than 8.
        world.advance(wait - 1);
        EXPECT_EQ(guess(bala), "wait") << wait;
        world.advance(1);
        EXPECT_EQ(guess(bala), "wrong") << wait;
    }
    world.advance(Guesses::memorySeconds - 60);
    EXPECT_EQ(guess(bala), "wrong");
    // The waits went 1, 2, 4, 8 and then 16, so the miss just made starts one of 32 seconds, and
    // after 31 it still holds. Had the misses been forgotten, this guess would be checked.
    world.advance(31);
    EXPECT_EQ(guess(bala), "wait");

    // Trying other numbers is slowed down too.
    QString spread;
    // Each number is guessed at once, so no limit for a single number applies. The misses made on
    // Bala's account already count for this address, which is why the free ones run out before the
    // loop ends.
    for (int i = 0; i < Guesses::freePerCaller; ++i)
        spread += guess(QString("90000001%1").arg(i, 2, 10, QChar('0'))) == "wrong" ? "." : "x";
    EXPECT_THAT(spread.toStdString(), testing::EndsWith("x"));
}

TEST_F(BackendSignIn, GuessesForANumberFromManyAddressesSlowAllButThoseWhoOpenedItWithItsPassword) {
    post("/api/registration", userBody(bala, {{"password", "open sesame"}}));
    ASSERT_EQ(status(tryPassword(bala, "open sesame", backend.inbox().lastCode(bala))), "200");
    QStringList answers;
    for (int i = 0; i < 50; ++i) {
        caller = "127.4.0." + QByteArray::number(i + 1);
        answers << tryPassword(bala, "guess")["message"].toString().section('.', 0, 0);
    }
    // freeForNumber counts misses from all addresses together, unlike freePerNumber, which one
    // guesser uses up alone. Each address here guesses once.
    EXPECT_EQ(answers,
              QStringList(Guesses::freeForNumber, "Wrong mobile number or password") +
                  QStringList(50 - Guesses::freeForNumber, "Too many wrong passwords for this number"));

    caller = "127.0.0.1";
    EXPECT_EQ(status(tryPassword(bala, "open sesame")), "200") << "the owner at home";
    caller = "127.5.0.1";
    // The password is right, but this address has not opened the account with it before, so it
    // shares the guessers' wait. A code sent to the phone still gets in.
    EXPECT_THAT(tryPassword(bala, "open sesame")["message"].toString().toStdString(),
                testing::StartsWith("Too many wrong passwords for this number"));
    EXPECT_EQ(status(tryCode(bala, freshCode(bala))), "200");
}

TEST_F(BackendSignIn, AnAccountMadeByPhoneHasNoPassword) {
    post("/api/registration", userBody(bala));
    // Neither the number itself nor an empty text may pass as a password where none was set.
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
    // The code is sent before anyone listens, so the message has to be kept until its number is
    // asked for.
    const QString code = freshCode();

    listen(bala);
    EXPECT_TRUE(texts.isEmpty());
    listen(asha);
    // Listening a second time must not deliver the same message again.
    listen(asha);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].split(' ').contains(code) && texts[0].contains("Zorvik"));
    world.advance(Proofs::codesPerNumber.spacing);
    freshCode();
    world.settle();
    EXPECT_EQ(texts.size(), 2);
}

} // namespace
} // namespace zorvik::test
