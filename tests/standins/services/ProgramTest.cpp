/*
 * Runs the `zorvik-services` program and checks what it keeps, refuses and answers when it is
 * killed, loses its disk or is flooded with requests. Tests about stored money share a pattern:
 * `openWallets` stops the program, funds players through `StoredData` and starts it again, bets go
 * in over HTTP, and the balances are compared at the end. The program is killed before
 * `StoredData` opens its folder. Amounts are rupees in requests and paise in the backend.
 * `Responsiveness` times quick requests while a burst runs beside it.
 */
#include "platform/net/CurlHttp.h"
#include "platform/rooms/RoomWire.h"
#include "standins/services/IdleWatch.h"
#include "tests/standins/backend/BackendFixture.h"
#include "tests/standins/services/ProgramFixture.h"
#include "tests/support/RealTime.h"
#include "tests/support/ServicesProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/statvfs.h>

namespace zorvik::test {
namespace {

const QString mobile = "9000000001";

// Opens the data of a program that is not running.
struct StoredData : Simulation, standin::StandIns {
    // Base classes are built in the order of their declaration, so `Simulation` has made
    // `scheduler` and `random` by the time `StandIns` takes them.
    explicit StoredData(const ServicesProcess& services)
        : Simulation(1), StandIns(scheduler, random, services.dataDir()) {}
};

// Keeps eight bets under way, each answer sending the next, and kills the program at the hundredth
// acknowledgement. A bet costs one paisa, so the balance also counts the bets kept. Each request
// ends acknowledged or lost: with 100 acknowledged and 8 lost, 108 were sent. From 100 to 108 may
// then be kept, because a bet can be stored although its answer was lost.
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
                      // The exact comparison makes the kill happen once, though answers already
                      // received may take the count past 100. The `bet()` that follows finds no
                      // program and ends this chain as lost.
                      if (++acknowledged == 100)
                          services.kill();
                      bet();
                  });
    };
    for (int i = 0; i < 8; ++i)
        bet();
    // Eight losses mean that the eight chains have ended, so no callback is left that would touch
    // these locals.
    ASSERT_TRUE(waitUntil([&] { return lost == 8; }, 60));
    ASSERT_GE(acknowledged, 100);

    // Lets the program itself start on what the kill left behind before the data is read.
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
    // Held by reference and read at each request, so the client follows the program to its new
    // address after a restart.
    const ServicesProcess& services;
    CurlHttp http;

    HttpResponse fetch(const QString& path, const QJsonObject& body) {
        std::optional<HttpResponse> response;
        http.send(
            {.verb = "POST", .address = services.httpAddress + path, .body = QJsonDocument(body).toJson()},
            [&](const HttpResponse& answer) { response = answer; });
        waitUntil([&] { return response.has_value(); }, 60);
        // Unlike the free `fetch`, this gives an empty response after 60 s, and the expectations
        // of the test report the failure.
        return response.value_or(HttpResponse{});
    }
    QJsonObject post(const QString& path, const QJsonObject& body) {
        return QJsonDocument::fromJson(fetch(path, body).body).object();
    }
    // Returns the `status` in the JSON body, which is separate from the HTTP status. `event`
    // identifies the bet: sent again under the same one, it is answered with success but booked
    // once.
    QString bet(const QString& who, const QString& type, const QString& amount, const QString& round,
                const QString& event) {
        return post("/api/nextbit", with(betBody(who, type, amount),
                                         {{"NewGeneratedId", round}, {"EventID", event}}))["status"]
            .toString();
    }
};

// Each wallet gets 10,000 paise of deposit and 10,000 of winnings, 200 rupees together. The inner
// block closes the data before the program opens it.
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

// Two players put 10 rupees each into round "r", and the repeated event adds nothing, so the round
// holds 20. A win of 20 empties it. A further win under a new event is refused with 409, as is a
// win in a round that nobody paid into.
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
    // A withdrawal takes two steps, 0 to begin it and 1 to carry it out. Step 1 is refused when no
    // step 0 came before it, and again once that step 0 has been used up.
    EXPECT_EQ(withdraw(1), "420");
    EXPECT_EQ(withdraw(0), "201");
    EXPECT_EQ(withdraw(1), "200");
    EXPECT_EQ(withdraw(1), "420");

    services.kill();
    StoredData data(services);
    // In paise, the deposit pays for one bet: 10,000 - 1,000 = 9,000. The winnings gain the pot
    // and lose the withdrawal: 10,000 + 2,000 - 5,000 = 7,000.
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
    // The answer is held for 2 s, so none may come within the first. When it does come, it shows
    // the deposit after the stake, 100 - 1 = 99.
    EXPECT_FALSE(waitUntil([&] { return answer.has_value(); }, 1));
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }, 10));
    EXPECT_EQ(QJsonDocument::fromJson(answer->body)["data"]["Deposit_Cash"], 99);

    // Killed while the answer waits, the stake is kept.
    stake();
    // The condition is never true, so this simply gives the request half a second to reach the
    // program, well within the 2 s for which the answer is held.
    waitUntil([] { return false; }, 0.5);
    services.kill();
    // The broken connection may already have produced a response, so what is ruled out is a
    // successful one.
    EXPECT_FALSE(answer.has_value() && answer->ok());
    StoredData data(services);
    // Both stakes of 1 rupee are gone, the answered and the unanswered: 20,000 - 200 = 19,800.
    EXPECT_EQ(data.backend.balances(mobile).total(), 19'800);
}

// Services whose data folder is a small disk of its own, which a test fills up or makes read-only.
class ServicesOnASmallDisk : public testing::Test {
protected:
    void SetUp() override {
        // The program must be down before the mount covers its data folder, or it would go on
        // using the files underneath.
        services.kill();
        QDir().mkpath(services.dataDir());
        if (mount("tmpfs", path().constData(), "tmpfs", 0, "size=16m,mode=0700") != 0)
            GTEST_SKIP() << "This test mounts a tmpfs, which is not permitted here: " << std::strerror(errno);
        // Set once the mount has succeeded, so that after a skipped test the destructor does not
        // unmount anything.
        mounted_ = true;
    }
    ~ServicesOnASmallDisk() override {
        // `services` is destroyed after this body, so the program may still have files open.
        // `MNT_DETACH` takes the disk out of the folder tree at once and releases it when the last
        // of them is closed.
        if (mounted_)
            umount2(path().constData(), MNT_DETACH);
    }

    /// Fills what is left with a file of its own.
    void fill() {
        QFile filler(services.dataDir() + "/filler");
        ASSERT_TRUE(filler.open(QFile::WriteOnly));
        const QByteArray block(4096, 'x');
        // Flushing after each block makes a full disk show at once, where the buffer of `QFile`
        // would hide it for a while.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        // Confirms that the loop ended for want of space: less than one block of 4,096 bytes may
        // be left.
        struct statvfs disk {};
        ASSERT_EQ(statvfs(path().constData(), &disk), 0);
        ASSERT_LT(disk.f_bavail * disk.f_bsize, block.size());
    }
    void free() { ASSERT_TRUE(QFile::remove(services.dataDir() + "/filler")); }
    // Linux refuses to turn a mount read-only while a file on it is open for writing, so stop the
    // program and close any `StoredData` before passing true.
    void setReadOnly(bool readOnly) {
        ASSERT_EQ(
            mount(nullptr, path().constData(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr), 0)
            << std::strerror(errno);
    }

    // Returns the whole response, because the test needs the HTTP status as well as the one in the
    // body.
    HttpResponse stake(const QString& event) {
        return client.fetch("/api/nextbit", with(betBody(mobile, "Chaal", "1"),
                                                 {{"NewGeneratedId", "round"}, {"EventID", event}}));
    }

    ServicesProcess services;
    Client client{services};

private:
    QByteArray path() const { return services.dataDir().toLocal8Bit(); }

    bool mounted_ = false;
};

// The count must come to 20 however many stakes the full disk lets through. If 3 of the first 10
// are booked and 7 refused, the 10 sent after `free()` and the 7 sent again make 3 + 10 + 7 = 20.
TEST_F(ServicesOnASmallDisk, AnswerDoneOnlyWhatTheyKeptWhenItIsFull) {
    openWallets(services, {mobile});
    const QString newcomer = "9000000003";

    fill();
    // Either outcome is allowed on the full disk. The answer is kept because it decides what a
    // second registration must give below.
    const QString registered =
        client.post("/api/registration", registration(newcomer, "password"))["status"].toString();
    // Found malformed once its money has moved, a stake is undone.
    QJsonObject malformed = betBody(mobile, "Chaal", "1");
    malformed.remove("GameRoom_2");
    EXPECT_EQ(client.fetch("/api/nextbit", malformed).status, 400);
    int acknowledged = 0;
    QStringList refused;
    for (int i = 0; i < 10; ++i) {
        const QString event = QString("full/%1").arg(i);
        const HttpResponse answer = stake(event);
        if (QJsonDocument::fromJson(answer.body)["status"] == "200")
            ++acknowledged;
        else
            refused << event;
        // A fault that may pass, for the client to send again.
        EXPECT_THAT(answer.status, testing::AnyOf(200, 500)) << answer.body.data();
    }

    free();
    for (int i = 0; i < 10; ++i)
        acknowledged += client.bet(mobile, "Chaal", "1", "round", QString("freed/%1").arg(i)) == "200";
    // Nothing of what was refused was kept: sent again, it is booked.
    for (const QString& event : refused)
        acknowledged += QJsonDocument::fromJson(stake(event).body)["status"] == "200";
    EXPECT_EQ(acknowledged, 20);
    // An account exists with its password or not at all.
    EXPECT_EQ(client.post("/api/registration", registration(newcomer, "password"))["status"],
              registered == "200" ? "404" : "200");
    // Status 201 to a password without a code means that the password was accepted and a code is
    // wanted next, whichever of the two registrations set it.
    EXPECT_EQ(
        client.post("/api/login", {{"mobile", newcomer}, {"password", "password"}, {"otp", ""}})["status"],
        "201");

    // After the restart the wallet comes from what the disk holds, not from memory.
    services.kill();
    services.start();
    const QJsonObject wallet =
        call(services, "GET", "/api/userWalletUpdate?mobile=" + mobile)["data"].toObject();
    // It does not matter here which kind of cash paid, so the three are added up. 200 - 20 leaves
    // 180; had the malformed stake been kept as well, it would be 179.
    EXPECT_EQ(wallet["Deposit_Cash"].toDouble() + wallet["Wining_Cash"].toDouble() +
                  wallet["Bonus_Cash"].toDouble(),
              200 - acknowledged);
}

TEST_F(ServicesOnASmallDisk, DoNotStartWhenItIsReadOnly) {
    // The first run creates the database, and the kill leaves the `-wal` file that the first pass
    // of the loop expects.
    services.start();
    services.kill();
    const QString database = services.dataDir() + "/services.sqlite";
    // As a kill leaves the database, with its journal beside it, and as it is left when closed.
    for (const bool closed : {false, true}) {
        if (closed) {
            setReadOnly(false);
            // A temporary, opened and closed within this statement. Closing the last connection
            // makes SQLite move the contents of the `-wal` file into the database and delete it.
            StoredData{services};
        }
        ASSERT_EQ(QFile::exists(database + "-wal"), !closed);
        setReadOnly(true);
        QProcess program;
        // Started directly and not through `ServicesProcess`, since the exit code and both outputs
        // of the failed start are what is tested.
        program.start(programPath("zorvik-services"), {"--port", "0", "--data-dir", services.dataDir()});
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_NE(program.exitCode(), 0);
        EXPECT_FALSE(program.readAllStandardOutput().contains("ready"));
        const QString lastLine =
            QString::fromUtf8(program.readAllStandardError()).trimmed().section('\n', -1);
        EXPECT_THAT(lastLine.toStdString(), testing::HasSubstr(database.toStdString()))
            << "closed: " << closed;
    }
}

TEST(ServicesProgram, RefusesEveryWriteOnceItsDataFolderIsRemovedOrReplaced) {
    const std::pair<const char*, std::function<void(const QString&)>> changes[] = {
        {"removed", [](const QString& folder) { QDir(folder).removeRecursively(); }},
        {"replaced by a copy", [](const QString& folder) {
             // The files that the program has open move along with the old folder. The copies hold
             // the same content but are different files, so further writes would land where a
             // later start does not look.
             QDir().rename(folder, folder + ".old");
             QDir().mkpath(folder);
             for (const QString& name : QDir(folder + ".old").entryList(QDir::Files))
                 QFile::copy(folder + ".old/" + name, folder + "/" + name);
         }}};
    for (const auto& [change, make] : changes) {
        ServicesProcess services;
        openWallets(services, {mobile});
        Client client{services};
        ASSERT_EQ(client.bet(mobile, "Chaal", "1", "round", "before"), "200");
        make(services.dataDir());
        const HttpResponse refused =
            client.fetch("/api/nextbit", with(betBody(mobile, "Chaal", "1"),
                                              {{"NewGeneratedId", "round"}, {"EventID", "after"}}));
        EXPECT_EQ(refused.status, 500) << change;
        // The message on the error output is separate from the HTTP answer and may arrive a little
        // later.
        waitUntil([&] { return services.errors().contains("removed or replaced"); }, 10);
        EXPECT_THAT(services.errors().toStdString(),
                    testing::HasSubstr("the database " + services.dataDir().toStdString() +
                                       "/services.sqlite was removed or replaced"))
            << change;
    }
}

// The accepted table has a boot of 0.5, a chaal limit of 64 and a pot limit of 512, that is 128
// and 1,024 times the boot. The refused ones depart from it in one respect each: a larger pot, a
// larger chaal, a boot of 7 with limits in the same proportion (896 and 7,168), or another kind of
// table.
TEST(ServicesProgram, GrantsAComputerPlayerOnlyWhatATableOfTheLobbyNeeds) {
    ServicesProcess services;
    openWallets(services, {mobile});
    Client client{services};
    const auto ask = [&](const QString& kind, const QString& boot, const QString& chaal, const QString& pot) {
        return client.post("/api/getbot", {{"game_name", kind},
                                           {"game_room", "room"},
                                           {"bitamount", boot},
                                           {"mobile", mobile},
                                           {"PotLimit", pot},
                                           {"MaxChaal", chaal},
                                           {"TableId", "T"},
                                           {"usertype", "P"},
                                           {"BidType", "Start"},
                                           {"NewGeneratedId", "round"},
                                           {"howManyBot", 1}});
    };
    const struct {
        const char* kind;
        const char* boot;
        const char* chaal;
        const char* pot;
    } refused[] = {{"Standard", "0.5", "64", "1000000000"}, {"Standard", "0.5", "64", "1024"},
                   {"Standard", "0.5", "1000000", "512"},   {"Standard", "7", "896", "7168"},
                   {"Private", "0.5", "64", "512"},         {"Joker", "0.5", "64", "512"}};
    for (const auto& limits : refused) {
        const QJsonObject reply = ask(limits.kind, limits.boot, limits.chaal, limits.pot);
        EXPECT_EQ(reply["status"].toString(), "420") << limits.kind << ' ' << limits.pot;
        EXPECT_FALSE(reply["message"].toString().isEmpty());
        EXPECT_FALSE(reply.contains("data"));
    }
    const QJsonArray lent = ask("Standard", "0.5", "64", "512")["data"].toArray();
    ASSERT_EQ(lent.size(), 1);
    // Twice the pot limit: 2 * 512 = 1,024 rupees.
    EXPECT_EQ(lent[0]["totalamount"], 1024);

    services.kill();
    StoredData data(services);
    standin::Paise granted = 0;
    // Adds up the grants to `cpu0000001` through `cpu0000016`. The total of 102,400 paise is the
    // one loan of 1,024 rupees, so the refused requests granted these players nothing.
    for (int number = 1; number <= 16; ++number)
        for (const auto& entry : data.backend.ledger(QString("cpu%1").arg(number, 7, 10, QChar('0'))))
            granted += entry.kind == standin::Ledger::Kind::Grant ? entry.change.total() : 0;
    EXPECT_EQ(granted, 102'400);
}

TEST(ServicesProgram, RefusesAnOversizedRequestAndCarriesOnWithItsSwitches) {
    ServicesProcess services({"--maintenance", "--require-version", "22"});
    // 9 MiB must be answered with 413. For 40 MiB it is enough that no success comes back, since
    // the connection may break while the body is still being sent.
    EXPECT_EQ(fetch(services, "POST", "/api/geterror", QByteArray(9 << 20, ' ')).status, 413);
    EXPECT_FALSE(fetch(services, "POST", "/api/geterror", QByteArray(40 << 20, ' ')).ok());

    // A room message larger than any frame is refused as it arrives.
    QWebSocket room;
    room.open(QUrl(services.socketAddress + "rooms"));
    ASSERT_TRUE(waitUntil([&] { return room.state() == QAbstractSocket::ConnectedState; }, 30));
    // Each x is one byte in UTF-8, which makes a message of 1,048,576 bytes. The service has to
    // close the socket and name the size as its reason.
    room.sendTextMessage(QString(1 << 20, u'x'));
    EXPECT_TRUE(waitUntil([&] { return room.state() == QAbstractSocket::UnconnectedState; }, 30));
    EXPECT_EQ(room.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);

    // The same process still answers after these refusals, and its reply carries the values given
    // by the two switches.
    const auto reply = QJsonDocument::fromJson(fetch(services, "GET", "/api/GetRoominfo?roomtype=Free").body);
    EXPECT_EQ(reply["ismaintenance"], 1);
    EXPECT_EQ(reply["version"]["version"], 22);
    EXPECT_EQ(reply["version"]["url"], services.httpAddress + "apk/zorvik.apk");
}

// A stranger registers the owner's number with a password of their own. That password gets as far
// as the demand for a code, 201, until the owner signs in with a code from the phone. From then on
// it fails with 420, even together with a fresh code that was really sent.
TEST(ServicesProgram, APasswordThatItsSetterNeverProvedOpensNothing) {
    ServicesProcess services;
    const QString owner = "9000000007";
    // Connected before a code is requested, so that `codeOf` counts from the first SMS.
    SmsReader ownersPhone(services, owner);
    const auto withPassword = [&](const QString& password, const QString& code) {
        const QJsonObject reply =
            call(services, "POST", "/api/login", {{"mobile", owner}, {"password", password}, {"otp", code}});
        // The suffix is added when the reply carries account data, so comparing with a bare status
        // also proves that nobody was signed in.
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
        call(services, "PUT", "/api/registration", {{"mobile", owner}, {"otp", ownersPhone.codeOf(1)}});
    EXPECT_EQ(signedIn["data"]["mobile"], owner);
    EXPECT_EQ(withPassword("stranger", ""), "420");
    call(services, "GET", "/api/registration?mobile=" + owner);
    EXPECT_EQ(withPassword("stranger", ownersPhone.codeOf(2)), "420");
}

// During a burst of slow requests, how soon the backend answers a quick one, and whether a live table
// keeps answering its pings.
class Responsiveness {
public:
    explicit Responsiveness(const ServicesProcess& services) : services_(services) {
        QObject::connect(&table_, &QWebSocket::binaryMessageReceived, [this](const QByteArray& frame) {
            // One frame can carry several notices, so each is looked at and the pongs are counted.
            for (const roomwire::Notice& notice : roomwire::decodeNotices(frame))
                pongs_ += std::holds_alternative<roomwire::Pong>(notice);
        });
        table_.open(QUrl(services.socketAddress + "rooms"));
        EXPECT_TRUE(waitUntil([&] { return table_.state() == QAbstractSocket::ConnectedState; }, 30));
        table_.sendBinaryMessage(roomwire::encodeRequest(roomwire::Hello{.version = "v1", .userId = "host"}) +
                                 roomwire::encodeRequest(roomwire::CreateRoom{.options = {.maxPlayers = 4}}));
    }

    /// Probes every 50 ms until `done`.
    bool probeUntil(const std::function<bool()>& done) {
        // Both clock and flag: it is set while a probe is under way. There is one probe at a time,
        // so a slow service gets fewer of them, whereas a ping goes out at each tick.
        std::optional<QElapsedTimer> asked;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            table_.sendBinaryMessage(roomwire::encodeRequest(roomwire::Ping{}));
            if (asked)
                return;
            asked.emplace().start();
            probe_.send({.address = services_.httpAddress + "api/GetRoominfo?roomtype=Free"},
                        [this, &asked](const HttpResponse& response) {
                            // A failed probe counts as 1,000,000 ms, far beyond both limits, so it
                            // cannot pass for a quick answer.
                            answerMs_.push_back(response.ok() ? asked->elapsed() : 1'000'000);
                            asked.reset();
                        });
        });
        ticks.start(50);
        const bool finished = waitUntil(done, 240);
        ticks.stop();
        // The last probe's answer would find `asked` gone.
        waitUntil([&] { return !asked; }, 5);
        return finished;
    }

    void expectResponsive(const QString& burst) {
        // Above 20 answers the index used below leaves at least one slower answer aside: 21 * 95 /
        // 100 is 19, the last but one of 21. With 200 answers it is 190.
        ASSERT_GT(answerMs_.size(), 20U);
        // The probe shares a busy machine with the test run, so one late answer in twenty is its own
        // delay; a service that hashes on its loop keeps every probe waiting for seconds. Under the
        // sanitizers every step of the services is several times slower.
#ifdef __SANITIZE_ADDRESS__
        constexpr qint64 promptMs = 400;
#else
        constexpr qint64 promptMs = 100;
#endif
        std::ranges::sort(answerMs_);
        EXPECT_LT(answerMs_[answerMs_.size() * 95 / 100], promptMs)
            << answerMs_.size() << " answers; " << burst;
        EXPECT_LT(answerMs_.back(), 1000) << burst;
        EXPECT_EQ(table_.state(), QAbstractSocket::ConnectedState);
        // Pings go out at least as often as probes, so a table that is served normally gets well
        // over half as many pongs as there are answers.
        EXPECT_GT(pongs_, int(answerMs_.size()) / 2);
    }

private:
    const ServicesProcess& services_;
    QWebSocket table_;
    int pongs_ = 0;
    CurlHttp probe_;
    std::vector<qint64> answerMs_;
};

TEST(ServicesProgram, AnswersAndKeepsATableDuringABurstOfAccountCreations) {
    ServicesProcess services;
    Responsiveness watch(services);

    CurlHttp burst;
    int created = 0, refused = 0;
    // Tries one number until its account exists. `i` is captured by value, because the call that
    // passed it has returned by the time the answer comes. The numbers run from 9100000000 to
    // 9100000199.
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

    EXPECT_TRUE(watch.probeUntil([&] { return created == 200; }));
    watch.expectResponsive(QString("%1 refusals").arg(refused));
}

// Cloud connections from one address that each ask for a few e-mail accounts at once, and check that each
// connection's answers come in the order of its requests.
struct CloudAccountBurst {
    // 40 connections with 5 accounts each ask for 200 in total.
    static constexpr int connections = 40, accountsEach = 5;
    static constexpr char busy[] = "Too many requests at once. Please try again in a moment.";

    CloudAccountBurst(const ServicesProcess& services, bool retry) {
        for (int c = 0; c < connections; ++c) {
            QObject::connect(&sockets[c], &QWebSocket::binaryMessageReceived,
                             [this, c, retry](const QByteArray& text) {
                                 const QJsonObject answer = QJsonDocument::fromJson(text).object();
                                 const int id = answer["id"].toInt();
                                 // An answer is in order when its id is the oldest one open on its
                                 // connection. If 7 and 8 are open and 8 is answered first, both
                                 // count as out of order, because the front is taken off either
                                 // way.
                                 outOfOrder += sent[c].empty() || sent[c].front() != id;
                                 if (!sent[c].empty())
                                     sent[c].pop_front();
                                 const QJsonObject request = requests.take(id);
                                 // The answer to `hello` takes part in the check of the order but
                                 // not in the counts of accounts.
                                 if (request["op"] != "createUser")
                                     return;
                                 if (answer["value"]["user"].toString().startsWith('u'))
                                     return void(++created);
                                 if (retry && answer["error"] == busy) {
                                     // The retry is sent as a new request with a new id at the end
                                     // of the queue. It counts as refused and not as an error, so
                                     // `answered()` keeps waiting for it.
                                     ++refused;
                                     return QTimer::singleShot(200, [this, c, request] { send(c, request); });
                                 }
                                 errors << answer["error"].toString();
                             });
            QObject::connect(&sockets[c], &QWebSocket::connected, [this, c] {
                send(c, {{"op", "hello"}, {"session", ""}, {"token", ""}});
                for (int i = 0; i < accountsEach; ++i)
                    send(c, {{"op", "createUser"},
                             {"email", QString("burst%1.%2@zorvik.example").arg(c).arg(i)},
                             {"password", "long enough"}});
            });
            sockets[c].open(QUrl(services.socketAddress + "cloud"));
        }
    }
    void send(int c, QJsonObject request) {
        // Ids are unique across the connections, which lets a single `requests` table serve them.
        request["id"] = ++lastId;
        requests[lastId] = request;
        sent[c].push_back(lastId);
        sockets[c].sendTextMessage(QJsonDocument(request).toJson(QJsonDocument::Compact));
    }
    // True once each account has either been created or failed for good.
    bool answered() const { return created + errors.size() == connections * accountsEach; }

    std::array<QWebSocket, connections> sockets;
    std::array<std::deque<int>, connections> sent;
    QHash<int, QJsonObject> requests;
    int lastId = 0, created = 0, refused = 0, outOfOrder = 0;
    QStringList errors;
};

TEST(ServicesProgram, AnswersAndKeepsATableDuringABurstOfCloudAccountCreations) {
    ServicesProcess services;
    Responsiveness watch(services);
    CloudAccountBurst burst(services, true);
    EXPECT_TRUE(watch.probeUntil([&] { return burst.answered(); }));
    watch.expectResponsive(QString("%1 cloud accounts, %2 refusals").arg(burst.created).arg(burst.refused));
    // Refusals are retried here, so in the end the 200 accounts must exist.
    EXPECT_EQ(burst.created, CloudAccountBurst::connections * CloudAccountBurst::accountsEach)
        << burst.errors.join('\n');
    EXPECT_EQ(burst.outOfOrder, 0);
}

// With one hash allowed per caller and no retries, refusals end up in `errors`. A refusal needs no
// hash and could be ready before an account asked for earlier on the same connection, yet it must
// not overtake that answer.
TEST(ServicesProgram, RefusesACloudAccountOverTheLimitOfItsCaller) {
    ServicesProcess services({"--hash-threads", "1", "--hashes-per-caller", "1"});
    CloudAccountBurst burst(services, false);
    ASSERT_TRUE(waitUntil([&] { return burst.answered(); }, 60));
    // The connections share one address: while one's hash runs, the others are turned away, each in its
    // turn.
    EXPECT_GT(burst.created, 0);
    EXPECT_GT(burst.errors.size(), 0);
    for (const QString& error : burst.errors)
        EXPECT_EQ(error, CloudAccountBurst::busy);
    EXPECT_EQ(burst.outOfOrder, 0);
}

TEST(ServicesProgram, ABadStartGivesOneLineAndAFailure) {
    ServicesProcess running;
    // `running` lives until the end of the test, so the case that uses its port does find it
    // taken.
    const QString takenPort = QString::number(QUrl(running.httpAddress).port());
    const QTemporaryDir folder;
    // 70000 lies above 65535, the highest port, and `/dev/null` is not a folder, so no data folder
    // can be created beneath it.
    const QStringList cases[] = {{"--nonsense"},
                                 {"--port", "70000"},
                                 {"--update", "soon"},
                                 {"--block", "me"},
                                 {"--hashes-for-known", "32"},
                                 {"stray"},
                                 {"--port", takenPort},
                                 {"--data-dir", "/dev/null/data"}};
    for (const QStringList& arguments : cases) {
        QProcess program;
        // The valid arguments come first, so that the case itself is what makes the start fail.
        // Where it repeats an option, the test counts on the later value.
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
    // Reads the count and sets it back to zero for the second half of the test.
    EXPECT_EQ(std::exchange(idle, 0), 1);

    MemoryDialer dialer(world.scheduler, world.links);
    const auto startApp = [&] { return dialer.dial("ws://127.0.0.1:2/device"); };
    auto first = startApp();
    auto second = startApp();
    world.settle();
    // One of two links is still open, so even 600 s must not make the services idle.
    first.reset();
    world.advance(600);
    second.reset();
    // The next app finds the services in their last second, and needs two more to open its link.
    world.advance(IdleWatch::graceSeconds - 1);
    // One second of the grace time is left. Without the postponement, the next 2 s would run past
    // its end.
    watch.postpone();
    world.advance(2);
    auto restarted = startApp();
    world.settle();
    // Postponing while an app is connected must not start a countdown that runs out under that
    // app.
    watch.postpone();
    world.advance(600);
    EXPECT_EQ(idle, 0);

    restarted.reset();
    // With the last link gone the grace time runs out, and idleness is reported exactly once.
    world.advance(IdleWatch::graceSeconds + 1);
    EXPECT_EQ(idle, 1);
}

} // namespace
} // namespace zorvik::test
