#include "tests/standins/services/ProgramFixture.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

#include <cmath>
#include <iostream>

namespace zorvik::test {
namespace {

using Answered = std::function<void(const QJsonObject&)>;

// Takes its arguments by value: the connections that it cuts hold the caller's.
void finish(QTcpSocket* socket, Answered done, QJsonObject answer) {
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
    done(answer);
}

// One HTTP request on a connection of its own, from an address of the caller's choosing, as a client with
// many addresses sends it. `done` gets the answer's record, or an empty one when none came.
void askFrom(const ServicesProcess& services, const QString& from, const QByteArray& verb,
             const QString& path, const QJsonObject& body, Answered done) {
    const QUrl to(services.httpAddress);
    auto* socket = new QTcpSocket;
    auto received = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::connected, [=] {
        const QByteArray payload = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson();
        socket->write(verb + ' ' + path.toLatin1() + " HTTP/1.1\r\nHost: " + to.authority().toLatin1() +
                      "\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(payload.size()) + "\r\n\r\n" + payload);
    });
    QObject::connect(socket, &QTcpSocket::readyRead, [=] {
        *received += socket->readAll();
        const qsizetype headEnd = received->indexOf("\r\n\r\n");
        const qsizetype lengthAt = received->toLower().indexOf("content-length:");
        if (headEnd < 0 || lengthAt < 0)
            return;
        const qsizetype length =
            received->mid(lengthAt + 15, headEnd - lengthAt - 15).split('\r')[0].trimmed().toLongLong();
        if (received->size() >= headEnd + 4 + length)
            finish(socket, done, QJsonDocument::fromJson(received->mid(headEnd + 4, length)).object());
    });
    QObject::connect(socket, &QTcpSocket::errorOccurred, [=] { finish(socket, done, {}); });
    socket->bind(QHostAddress(from));
    socket->connectToHost(to.host(), quint16(to.port()));
}

// Whoever wants an answer from a busy service sends the request again.
void askUntilTaken(const ServicesProcess& services, const QString& from, const QByteArray& verb,
                   const QString& path, const QJsonObject& body, Answered done) {
    askFrom(services, from, verb, path, body, [=, &services](const QJsonObject& answer) {
        if (!answer["message"].toString().startsWith("Too many requests at once"))
            return done(answer);
        QTimer::singleShot(20, [=, &services] { askUntilTaken(services, from, verb, path, body, done); });
    });
}

QString address(int block, int n) {
    return QString("127.%1.%2.%3").arg(block).arg(n / 250).arg(n % 250 + 1);
}

// A number whose owner set a password, proved it with the code sent to the phone, and signs in from home.
struct Owner {
    static constexpr char number[] = "9000000042", password[] = "owner's own", home[] = "127.0.0.1";

    explicit Owner(const ServicesProcess& services) : services(services), phone(services, number) {
        EXPECT_EQ(call(services, "POST", "/api/registration", registration(number, password))["status"],
                  "200");
        EXPECT_TRUE(signIn(phone.codeOf(1)));
    }
    QJsonObject login(const QString& code = {}) const {
        return {{"mobile", number}, {"password", password}, {"otp", code}};
    }
    bool signIn(const QString& code = {}) const {
        return call(services, "POST", "/api/login", login(code)).value("data").toObject().value("mobile") ==
               QString(number);
    }

    const ServicesProcess& services;
    SmsReader phone;
};

void report(const char* figures) {
    std::cout << "[ figures  ] " << figures << std::endl;
}

TEST(SignInFromOutside, TwoMinutesOfAskingBringANumberFiveCodesAndGuessersTenTries) {
    ServicesProcess services;
    const QString asked = "9000000011", guessed = "9000000012";
    SmsReader askedPhone(services, asked), guessedPhone(services, guessed);
    for (const QString& number : {asked, guessed})
        ASSERT_EQ(call(services, "POST", "/api/registration", registration(number, number, number))["status"],
                  "200");

    // Each 20 ms the next of 50 addresses asks for both numbers' codes and guesses the second's.
    int answers = 0, sent = 0, checked = 0, turnedAway = 0, unexpected = 0;
    QTimer ticks;
    int tick = 0;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const QString from = address(5, tick++ % 50);
        for (const QString& number : {asked, guessed})
            askFrom(services, from, "GET", "/api/registration?mobile=" + number, {},
                    [&](const QJsonObject& answer) {
                        ++answers;
                        unexpected += answer["status"] != "201" || answer["resend_seconds"].toInt() <= 0;
                    });
        const QString guess = QString::number(QRandomGenerator::global()->bounded(100'000, 1'000'000));
        askFrom(services, from, "PUT", "/api/registration", {{"mobile", guessed}, {"otp", guess}},
                [&](const QJsonObject& answer) {
                    ++answers;
                    const QString message = answer["message"].toString();
                    checked += message == "Invalid OTP";
                    turnedAway += message.startsWith("Too many wrong codes. Try again in");
                    unexpected += message != "Invalid OTP" && !message.startsWith("Too many wrong codes");
                });
        sent += 3;
    });
    ticks.start(20);
    waitFor(121);
    ticks.stop();
    ASSERT_TRUE(waitUntil([&] { return answers == sent; }, 30));
    report(
        QString("%1 requests in 121 s from 50 addresses; codes sent: %2 to the number only asked for, %3 to "
                "the one guessed; guesses checked %4, turned away %5")
            .arg(sent)
            .arg(askedPhone.received)
            .arg(guessedPhone.received)
            .arg(checked)
            .arg(turnedAway)
            .toUtf8());
    EXPECT_EQ(unexpected, 0);
    // One code at the registration and one each 30 s.
    EXPECT_LE(askedPhone.received, 5);
    EXPECT_GE(askedPhone.received, 4);
    EXPECT_LE(checked, 10);
    EXPECT_EQ(checked + turnedAway, sent / 3);
}

TEST(SignInFromOutside, GuessesForANumberFromFiftyAddressesAreSlowedAfterTenAndTheOwnerGetsIn) {
    ServicesProcess services;
    Owner owner(services);

    // Three guesses from each of 50 addresses, all at once.
    QElapsedTimer clock;
    clock.start();
    int wrong = 0, slowed = 0, answers = 0;
    for (int from = 0; from < 50; ++from)
        for (int guess = 0; guess < 3; ++guess)
            askUntilTaken(
                services, address(6, from), "POST", "/api/login",
                {{"mobile", Owner::number}, {"password", QString("guess %1").arg(guess)}, {"otp", ""}},
                [&](const QJsonObject& answer) {
                    ++answers;
                    wrong += answer["message"] == "Wrong mobile number or password.";
                    slowed += answer["message"].toString().startsWith(
                        "Too many wrong passwords for this number. Try again in");
                });
    ASSERT_TRUE(waitUntil([&] { return answers == 150; }, 60));
    const double seconds = clock.elapsed() / 1000.0;
    report(QString("150 guesses from 50 addresses in %1 s: %2 checked, %3 slowed")
               .arg(seconds, 0, 'f', 1)
               .arg(wrong)
               .arg(slowed)
               .toUtf8());
    // After ten, each try for the number waits twice as long as the one before, from 1 s on.
    EXPECT_LE(wrong, 10 + int(std::log2(seconds + 1)));
    EXPECT_EQ(wrong + slowed, 150);

    // Elsewhere the owner is slowed by the others' misses (asked at once, while the last wait runs); at home
    // the owner is not, and the phone still works.
    std::optional<QJsonObject> away, codeSent, byCode;
    askFrom(services, "127.9.0.1", "POST", "/api/login", owner.login(), [&](auto answer) { away = answer; });
    ASSERT_TRUE(waitUntil([&] { return away.has_value(); }));
    EXPECT_THAT(away->value("message").toString().toStdString(),
                testing::StartsWith("Too many wrong passwords for this number"));
    EXPECT_TRUE(owner.signIn());
    askFrom(services, "127.9.0.1", "GET", QString("/api/registration?mobile=") + Owner::number, {},
            [&](auto answer) { codeSent = answer; });
    ASSERT_TRUE(waitUntil([&] { return codeSent.has_value(); }));
    askFrom(services, "127.9.0.1", "PUT", "/api/registration",
            {{"mobile", Owner::number}, {"otp", owner.phone.codeOf(2)}},
            [&](auto answer) { byCode = answer; });
    ASSERT_TRUE(waitUntil([&] { return byCode.has_value(); }));
    EXPECT_EQ(byCode->value("status"), "200") << byCode->value("message").toString().toStdString();
}

TEST(SignInFromOutside, TheOwnersPasswordOpensWhileEightyAddressesHammerTheHashes) {
    ServicesProcess services;
    Owner owner(services);

    // Each of 80 addresses keeps two requests that need a hash under way, as soon as one is answered the
    // next: registrations of new numbers with a password, and guesses at the owner's.
    bool flooding = true;
    int registered = 0, busy = 0, guesses = 0, serial = 0, underWay = 0;
    std::function<void(int, bool)> hammer = [&](int from, bool guessing) {
        if (!flooding)
            return;
        ++underWay;
        const QJsonObject body =
            guessing ? QJsonObject{{"mobile", Owner::number}, {"password", "guess"}, {"otp", ""}}
                     : registration(QString("8%1").arg(++serial, 9, 10, QChar('0')), "flood password");
        askFrom(services, address(7, from), "POST", guessing ? "/api/login" : "/api/registration", body,
                [&, from, guessing](const QJsonObject& answer) {
                    --underWay;
                    const bool refused = answer["message"].toString().startsWith("Too many requests at once");
                    busy += refused;
                    registered += !guessing && answer["status"] == "200";
                    guesses += guessing;
                    QTimer::singleShot(refused ? 10 : 0, [&, from, guessing] { hammer(from, guessing); });
                });
    };
    for (int from = 0; from < 80; ++from)
        for (const bool guessing : {false, from % 2 == 0})
            hammer(from, guessing);
    waitFor(1);

    int ownerIn = 0;
    qint64 slowestMs = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        QElapsedTimer took;
        took.start();
        ownerIn += owner.signIn();
        slowestMs = std::max(slowestMs, took.elapsed());
    }
    const int busyDuringOwner = busy;
    flooding = false;
    ASSERT_TRUE(waitUntil([&] { return underWay == 0; }, 60));
    report(
        QString("while 80 addresses hammered: the owner signed in %1 of 10 times, the slowest in %2 ms; the "
                "flood made %3 accounts, guessed %4 times and was turned away %5 times")
            .arg(ownerIn)
            .arg(slowestMs)
            .arg(registered)
            .arg(guesses)
            .arg(busyDuringOwner)
            .toUtf8());
    EXPECT_EQ(ownerIn, 10);
    // The places that others may take were full.
    EXPECT_GT(busyDuringOwner, 0);
}

} // namespace
} // namespace zorvik::test
