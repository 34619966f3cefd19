#include "platform/net/CurlHttp.h"
#include "platform/rooms/RoomWire.h"
#include "standins/services/IdleWatch.h"
#include "tests/standins/backend/BackendFixture.h"
#include "tests/support/RealTime.h"
#include "tests/support/ServicesProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

namespace zorvik::test {
namespace {

const QString mobile = "9000000001";

HttpResponse fetch(const ServicesProcess& services, const QByteArray& verb, const QString& path,
                   const QByteArray& body = {}) {
    CurlHttp http;
    std::optional<HttpResponse> response;
    http.send({.verb = verb, .address = services.httpAddress + path, .body = body},
              [&](const HttpResponse& answer) { response = answer; });
    waitUntil([&] { return response.has_value(); }, 60);
    return response.value();
}

QJsonObject call(const ServicesProcess& services, const QByteArray& verb, const QString& path,
                 const QJsonObject& body = {}) {
    return QJsonDocument::fromJson(fetch(services, verb, path, QJsonDocument(body).toJson()).body).object();
}

QJsonObject registration(const QString& mobile, const QString& password, const QString& device = "device") {
    return {{"mobile", mobile},
            {"password", password},
            {"custom", device},
            {"username", ""},
            {"image_str", ""},
            {"FirstName", "Anyone"},
            {"LastName", ""},
            {"gender", ""},
            {"mobile2", ""},
            {"email", ""},
            {"dob", ""},
            {"street1", ""},
            {"street2", ""},
            {"city", ""},
            {"state", ""},
            {"zip", ""},
            {"referral_codeby", ""},
            {"HaveReferralCode", false}};
}

// A phone that reads the SMS sent to one number.
struct SmsReader {
    SmsReader(const ServicesProcess& services, const QString& number) {
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& sms) {
            code = QJsonDocument::fromJson(sms)["text"].toString().section(' ', 0, 0);
            ++received;
        });
        QObject::connect(&socket, &QWebSocket::connected, [this, number] {
            socket.sendTextMessage(QJsonDocument(QJsonObject{{"listen", number}}).toJson());
        });
        socket.open(QUrl(services.socketAddress + "device"));
        waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 30);
    }
    /// The code of the SMS that makes `count`.
    QString codeOf(int count) {
        EXPECT_TRUE(waitUntil([&] { return received >= count; }, 30));
        return code;
    }
    QWebSocket socket;
    QString code;
    int received = 0;
};

// Opens the data of a program that is not running.
struct StoredData : Simulation, standin::StandIns {
    explicit StoredData(const ServicesProcess& services)
        : Simulation(1), StandIns(scheduler, random, services.dataDir()) {}
};

TEST(ServicesProgram, KeepsEveryAcknowledgedBetWhenKilled) {
    ServicesProcess services;
    services.kill();
    {
        StoredData data(services);
        data.backend.createPlayer(mobile);
        data.backend.fund(mobile, {.deposit = 100'000});
    }
    services.start();

    CurlHttp http;
    int sent = 0, acknowledged = 0, lost = 0;
    const std::function<void()> bet = [&] {
        ++sent;
        const QByteArray body = QJsonDocument(betBody(mobile, "Chaal", "0.01")).toJson();
        http.send({.verb = "POST", .address = services.httpAddress + "/api/nextbit", .body = body},
                  [&](const HttpResponse& response) {
                      if (!response.ok())
                          return void(++lost);
                      if (++acknowledged == 100)
                          services.kill();
                      bet();
                  });
    };
    for (int i = 0; i < 8; ++i)
        bet();
    ASSERT_TRUE(waitUntil([&] { return lost == 8; }, 60));
    ASSERT_GE(acknowledged, 100);

    services.start();
    services.kill();
    StoredData data(services);
    const auto kept = standin::Paise(data.backend.bets().size());
    EXPECT_GE(kept, acknowledged);
    EXPECT_LE(kept, sent);
    EXPECT_EQ(data.backend.balances(mobile).total(), 100'000 - kept);
}

// One request at a time, as the app would send it.
struct Client {
    const ServicesProcess& services;
    CurlHttp http;

    HttpResponse fetch(const QString& path, const QJsonObject& body) {
        std::optional<HttpResponse> response;
        http.send(
            {.verb = "POST", .address = services.httpAddress + path, .body = QJsonDocument(body).toJson()},
            [&](const HttpResponse& answer) { response = answer; });
        waitUntil([&] { return response.has_value(); }, 60);
        return response.value_or(HttpResponse{});
    }
    QJsonObject post(const QString& path, const QJsonObject& body) {
        return QJsonDocument::fromJson(fetch(path, body).body).object();
    }
    QString bet(const QString& who, const QString& type, const QString& amount, const QString& round,
                const QString& event) {
        return post("/api/nextbit", with(betBody(who, type, amount),
                                         {{"NewGeneratedId", round}, {"EventID", event}}))["status"]
            .toString();
    }
};

void openWallets(ServicesProcess& services, const QStringList& mobiles) {
    services.kill();
    {
        StoredData data(services);
        for (const QString& each : mobiles) {
            data.backend.createPlayer(each);
            data.backend.fund(each, {.deposit = 10'000, .winnings = 10'000});
        }
    }
    services.start();
}

TEST(ServicesProgram, PaysEachRoundNoMoreThanItTookAndEachEventOnce) {
    const QString other = "9000000002";
    ServicesProcess services;
    openWallets(services, {mobile, other});
    Client client{services};
    EXPECT_EQ(client.bet(mobile, "Winner", "500", "nobody", "nobody/a/Winner"), "409");
    EXPECT_EQ(client.bet(mobile, "Chaal", "10", "r", "r/a/S0"), "200");
    EXPECT_EQ(client.bet(mobile, "Chaal", "10", "r", "r/a/S0"), "200");
    EXPECT_EQ(client.bet(other, "Chaal", "10", "r", "r/b/S1000"), "200");
    EXPECT_EQ(client.bet(mobile, "Winner", "20", "r", "r/a/Winner"), "200");
    EXPECT_EQ(client.bet(mobile, "Winner", "20", "r", "r/a/Win again"), "409");

    const auto withdraw = [&](int step) {
        return client
            .post("/api/refund", {{"mobile", mobile},
                                  {"amount", "50"},
                                  {"AccountNumber", "1234567890"},
                                  {"ifsc_code", "TEST0001234"},
                                  {"Tran_type", "Bankaccount"},
                                  {"Tran_Continue", step}})["status"]
            .toString();
    };
    EXPECT_EQ(withdraw(1), "420");
    EXPECT_EQ(withdraw(0), "201");
    EXPECT_EQ(withdraw(1), "200");
    EXPECT_EQ(withdraw(1), "420");

    services.kill();
    StoredData data(services);
    EXPECT_EQ(data.backend.balances(mobile), (standin::Balances{.deposit = 9'000, .winnings = 7'000}));
    EXPECT_EQ(data.backend.balances(other).total(), 19'000);
}

TEST(ServicesProgram, AppliesABetAtOnceAndHoldsItsAnswer) {
    ServicesProcess services({"--bet-reply-delay", "2"});
    openWallets(services, {mobile});
    CurlHttp http;
    std::optional<HttpResponse> answer;
    const auto stake = [&] {
        answer.reset();
        http.send({.verb = "POST",
                   .address = services.httpAddress + "/api/nextbit",
                   .body = QJsonDocument(betBody(mobile, "Boot", "1")).toJson()},
                  [&](const HttpResponse& response) { answer = response; });
    };
    stake();
    EXPECT_FALSE(waitUntil([&] { return answer.has_value(); }, 1));
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }, 10));
    EXPECT_EQ(QJsonDocument::fromJson(answer->body)["data"]["Deposit_Cash"], 99);

    // Killed while the answer waits, the stake is kept.
    stake();
    waitUntil([] { return false; }, 0.5);
    services.kill();
    EXPECT_FALSE(answer.has_value() && answer->ok());
    StoredData data(services);
    EXPECT_EQ(data.backend.balances(mobile).total(), 19'800);
}

TEST(ServicesProgram, RefusesAnOversizedRequestAndCarriesOnWithItsSwitches) {
    ServicesProcess services({"--maintenance", "--require-version", "22"});
    EXPECT_EQ(fetch(services, "POST", "/api/geterror", QByteArray(9 << 20, ' ')).status, 413);
    EXPECT_FALSE(fetch(services, "POST", "/api/geterror", QByteArray(40 << 20, ' ')).ok());

    // A room message larger than any frame is refused as it arrives.
    QWebSocket room;
    room.open(QUrl(services.socketAddress + "rooms"));
    ASSERT_TRUE(waitUntil([&] { return room.state() == QAbstractSocket::ConnectedState; }, 30));
    room.sendTextMessage(QString(1 << 20, u'x'));
    EXPECT_TRUE(waitUntil([&] { return room.state() == QAbstractSocket::UnconnectedState; }, 30));
    EXPECT_EQ(room.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);

    const auto reply = QJsonDocument::fromJson(fetch(services, "GET", "/api/GetRoominfo?roomtype=Free").body);
    EXPECT_EQ(reply["ismaintenance"], 1);
    EXPECT_EQ(reply["version"]["version"], 22);
    EXPECT_EQ(reply["version"]["url"], services.httpAddress + "apk/zorvik.apk");
}

TEST(ServicesProgram, APasswordThatItsSetterNeverProvedOpensNothing) {
    ServicesProcess services;
    const QString owner = "9000000007";
    SmsReader ownersPhone(services, owner);
    const auto withPassword = [&](const QString& password, const QString& code) {
        const QJsonObject reply =
            call(services, "POST", "/api/login", {{"mobile", owner}, {"password", password}, {"otp", code}});
        return reply["status"].toString() + (reply.contains("data") ? " signed in" : "");
    };
    EXPECT_EQ(call(services, "POST", "/api/registration", registration(owner, owner))["message"],
              "Please choose a password that is not your mobile number.");
    ASSERT_EQ(call(services, "POST", "/api/registration", registration(owner, "stranger"))["status"], "200");
    EXPECT_EQ(withPassword("stranger", ""), "201");
    EXPECT_EQ(withPassword("stranger", "123456"), "420");

    // The owner signs in by phone.
    EXPECT_EQ(call(services, "GET", "/api/registration?mobile=" + owner)["status"], "201");
    const QJsonObject signedIn =
        call(services, "PUT", "/api/registration", {{"mobile", owner}, {"otp", ownersPhone.codeOf(3)}});
    EXPECT_EQ(signedIn["data"]["mobile"], owner);
    EXPECT_EQ(withPassword("stranger", ""), "420");
    call(services, "GET", "/api/registration?mobile=" + owner);
    EXPECT_EQ(withPassword("stranger", ownersPhone.codeOf(4)), "420");
}

TEST(ServicesProgram, AnswersAndKeepsATableDuringABurstOfAccountCreations) {
    ServicesProcess services;
    QWebSocket table;
    int pongs = 0;
    QObject::connect(&table, &QWebSocket::binaryMessageReceived, [&](const QByteArray& frame) {
        for (const roomwire::Notice& notice : roomwire::decodeNotices(frame))
            pongs += std::holds_alternative<roomwire::Pong>(notice);
    });
    table.open(QUrl(services.socketAddress + "rooms"));
    ASSERT_TRUE(waitUntil([&] { return table.state() == QAbstractSocket::ConnectedState; }, 30));
    table.sendBinaryMessage(roomwire::encodeRequest(roomwire::Hello{.version = "v1", .userId = "host"}) +
                            roomwire::encodeRequest(roomwire::CreateRoom{.options = {.maxPlayers = 4}}));

    CurlHttp burst;
    int created = 0, refused = 0;
    const std::function<void(int)> create = [&](int i) {
        const QJsonObject body = registration(QString("91000%1").arg(i, 5, 10, QChar('0')), "password");
        burst.send({.verb = "POST",
                    .address = services.httpAddress + "api/registration",
                    .body = QJsonDocument(body).toJson()},
                   [&, i](const HttpResponse& response) {
                       if (QJsonDocument::fromJson(response.body)["status"] == "200")
                           return void(++created);
                       // Refused while the hashes of others wait: the client tries again a little later.
                       ++refused;
                       QTimer::singleShot(200, [&, i] { create(i); });
                   });
    };
    for (int i = 0; i < 200; ++i)
        create(i);

    CurlHttp probe;
    std::vector<qint64> answerMs;
    std::optional<QElapsedTimer> asked;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        table.sendBinaryMessage(roomwire::encodeRequest(roomwire::Ping{}));
        if (asked)
            return;
        asked.emplace().start();
        probe.send({.address = services.httpAddress + "api/GetRoominfo?roomtype=Free"},
                   [&](const HttpResponse& response) {
                       answerMs.push_back(response.ok() ? asked->elapsed() : 1'000'000);
                       asked.reset();
                   });
    });
    ticks.start(50);
    EXPECT_TRUE(waitUntil([&] { return created == 200; }, 240));
    ticks.stop();

    ASSERT_GT(answerMs.size(), 20U);
    // The probe shares a busy machine with the test run, so one late answer in twenty is its own delay; a
    // service that hashes on its loop keeps every probe waiting for seconds.
    // Under the sanitizers every step of the services is several times slower.
#ifdef __SANITIZE_ADDRESS__
    constexpr qint64 promptMs = 400;
#else
    constexpr qint64 promptMs = 100;
#endif
    std::ranges::sort(answerMs);
    EXPECT_LT(answerMs[answerMs.size() * 95 / 100], promptMs)
        << answerMs.size() << " answers, " << refused << " refusals";
    EXPECT_LT(answerMs.back(), 1000);
    EXPECT_EQ(table.state(), QAbstractSocket::ConnectedState);
    EXPECT_GT(pongs, int(answerMs.size()) / 2);
}

TEST(ServicesProgram, ABadStartGivesOneLineAndAFailure) {
    ServicesProcess running;
    const QString takenPort = QString::number(QUrl(running.httpAddress).port());
    const QTemporaryDir folder;
    const QStringList cases[] = {{"--nonsense"},
                                 {"--port", "70000"},
                                 {"--update", "soon"},
                                 {"--block", "me"},
                                 {"stray"},
                                 {"--port", takenPort},
                                 {"--data-dir", "/dev/null/data"}};
    for (const QStringList& arguments : cases) {
        QProcess program;
        program.start(programPath("zorvik-services"),
                      QStringList{"--port", "0", "--data-dir", folder.path()} + arguments);
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), 1) << arguments[0];
        EXPECT_EQ(program.readAllStandardError().count('\n'), 1) << arguments[0];
    }
}

TEST(ServicesProgram, IsIdleOnlyAfterTheLastAppHasGoneOrNoneCame) {
    using standin::IdleWatch;
    World world;
    int idle = 0;
    IdleWatch watch(world.scheduler, world.backend.inbox(), [&] { ++idle; });
    world.advance(IdleWatch::firstAppSeconds + 1);
    EXPECT_EQ(std::exchange(idle, 0), 1);

    MemoryDialer dialer(world.scheduler, world.links);
    const auto startApp = [&] { return dialer.dial("ws://127.0.0.1:2/device"); };
    auto first = startApp();
    auto second = startApp();
    world.settle();
    first.reset();
    world.advance(600);
    second.reset();
    // The next app finds the services in their last second, and needs two more to open its link.
    world.advance(IdleWatch::graceSeconds - 1);
    watch.postpone();
    world.advance(2);
    auto restarted = startApp();
    world.settle();
    watch.postpone();
    world.advance(600);
    EXPECT_EQ(idle, 0);

    restarted.reset();
    world.advance(IdleWatch::graceSeconds + 1);
    EXPECT_EQ(idle, 1);
}

} // namespace
} // namespace zorvik::test
