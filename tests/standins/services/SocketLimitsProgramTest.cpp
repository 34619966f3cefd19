#include "platform/cloud/CloudClient.h"
#include "platform/device/desktop/SmsInbox.h"
#include "platform/engine/Random.h"
#include "platform/engine/RealScheduler.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/WebSocketLink.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomWire.h"
#include "tests/support/RealTime.h"
#include "tests/support/ServicesProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QUrl>
#include <QWebSocket>

#include <sys/resource.h>

namespace zorvik::test {
namespace {

// A client that speaks WebSocket by hand, from an address of its choosing, to do what no honest one does.
class RawSocket {
public:
    RawSocket(const ServicesProcess& services, const QString& path, const QString& from = "127.0.0.1",
              bool upgrade = true) {
        const QUrl address(services.socketAddress);
        socket.bind(QHostAddress(from));
        socket.connectToHost(address.host(), quint16(address.port()));
        EXPECT_TRUE(socket.waitForConnected(5000)) << from.toStdString();
        if (!upgrade)
            return;
        socket.write("GET /" + path.toLatin1() + " HTTP/1.1\r\nHost: " + address.authority().toLatin1() +
                     "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
        waitUntil(
            [&] {
                read();
                return received_.contains("\r\n\r\n") || !isOpen();
            },
            10);
        upgraded = received_.startsWith("HTTP/1.1 101");
        received_ = received_.mid(received_.indexOf("\r\n\r\n") + 4);
    }

    /// A frame's head, masked with zeros, so that the payload goes as it is.
    static QByteArray head(qint64 length, quint8 opcode = 2, bool last = true) {
        QByteArray bytes(1, char((last ? 0x80 : 0) | opcode));
        if (length < 126) {
            bytes += char(0x80 | length);
        } else if (length < 65536) {
            bytes += char(0x80 | 126);
            bytes += char(length >> 8), bytes += char(length);
        } else {
            bytes += char(0x80 | 127);
            for (int shift = 56; shift >= 0; shift -= 8)
                bytes += char(length >> shift);
        }
        return bytes + QByteArray(4, '\0');
    }
    void sendMessage(const QByteArray& payload, quint8 opcode = 1) {
        socket.write(head(payload.size(), opcode) + payload);
    }
    bool isOpen() const { return socket.state() == QAbstractSocket::ConnectedState; }
    /// Takes what has come and answers nothing, pings included.
    void read() { received_ += socket.readAll(); }
    /// The payloads of the data frames that have come whole.
    QList<QByteArray> messages() {
        read();
        QList<QByteArray> whole;
        while (received_.size() >= 2) {
            qint64 length = quint8(received_[1]) & 0x7f, start = 2;
            if (length >= 126) {
                start = length == 126 ? 4 : 10;
                length = 0;
                for (qint64 i = 2; i < start && i < received_.size(); ++i)
                    length = length << 8 | quint8(received_[i]);
            }
            if (received_.size() < start + length)
                break;
            if ((quint8(received_[0]) & 0x0f) <= 2)
                whole << received_.mid(start, length);
            received_.remove(0, start + length);
        }
        return whole;
    }

    QTcpSocket socket;
    bool upgraded = false;

private:
    QByteArray received_;
};

#ifdef __SANITIZE_ADDRESS__
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

qint64 residentMiB(const ServicesProcess& services) {
    QFile status(QString("/proc/%1/status").arg(services.processId()));
    status.open(QFile::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.simplified().split(' ').value(1).toLongLong() >> 10;
    return -1;
}

int openCount(const std::list<RawSocket>& sockets) {
    return int(std::ranges::count_if(sockets, &RawSocket::isOpen));
}

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

const QJsonObject cloudHello{{"op", "hello"}, {"id", 1}, {"session", ""}, {"token", ""}};

// Counts the app's dialling, so that a link that was cut and dialled again shows.
struct CountingDialer final : Dialer {
    std::unique_ptr<Link> dial(const QString& address) override {
        ++dialled[QUrl(address).path()];
        return real.dial(address);
    }
    WebSocketDialer real;
    std::map<QString, int> dialled;
};

TEST(SocketLimitsProgram, ClosesWhatSaysNothingOrStopsAnsweringButNeverAQuietApp) {
    ServicesProcess services({"--socket-hello-seconds", "2", "--socket-quiet-seconds", "8"});
    QElapsedTimer clock;
    clock.start();
    RawSocket unupgraded(services, "cloud", "127.0.0.1", false), silent(services, "cloud");
    RawSocket deaf(services, "device");
    deaf.sendMessage(json({{"listen", ""}}));

    // The app's three links, idle after their hellos.
    RealScheduler scheduler;
    SystemRandom random;
    CountingDialer dialer;
    SmsInbox inbox(scheduler, dialer, services.socketAddress + "device");
    CloudClient cloud(scheduler, random, dialer, services.socketAddress + "cloud");
    std::optional<CloudResult> token;
    cloud.requestToken([&](const CloudResult& result) { token = result; });
    RoomClient rooms(scheduler, dialer, services.socketAddress + "rooms");
    rooms.connectToService("1", "9000000001");
    ASSERT_TRUE(waitUntil([&] { return token.has_value() && rooms.isConnected(); }, 10));
    EXPECT_TRUE(token->ok()) << token->error.toStdString();

    std::map<RawSocket*, qint64> closedAt;
    waitUntil(
        [&] {
            for (RawSocket* raw : {&unupgraded, &silent, &deaf}) {
                raw->read();
                if (!raw->isOpen() && !closedAt.contains(raw))
                    closedAt[raw] = clock.elapsed();
            }
            return closedAt.size() == 3 && clock.elapsed() > 14'000;
        },
        20);
    for (RawSocket* raw : {&unupgraded, &silent})
        EXPECT_TRUE(closedAt[raw] >= 2000 && closedAt[raw] < 4000) << closedAt[raw];
    EXPECT_TRUE(closedAt[&deaf] >= 8000 && closedAt[&deaf] < 10'500) << closedAt[&deaf];
    const std::map<QString, int> once{{"/cloud", 1}, {"/device", 1}, {"/rooms", 1}};
    EXPECT_EQ(dialer.dialled, once);
    EXPECT_TRUE(rooms.isConnected());
}

TEST(SocketLimitsProgram, CutsAMessageOffAsItArrivesAndBoundsWhatUnfinishedOnesHold) {
    ServicesProcess services({"--socket-held-mib", "8"});
    const qint64 before = residentMiB(services);

    // 48 MiB announced and sent slowly: cut off at its head, whatever the path.
    for (const char* path : {"cloud", "device", "rooms"}) {
        RawSocket slow(services, path);
        QElapsedTimer clock;
        clock.start();
        slow.socket.write(RawSocket::head(48 << 20) + QByteArray(64 << 10, 'x'));
        EXPECT_TRUE(waitUntil([&] { return !slow.isOpen(); }, 5)) << path;
        EXPECT_LT(clock.elapsed(), 1000) << path;
    }

    // Unfinished messages just under the cloud's limit, from many addresses: together they hold no more
    // than the cap, and the one holding most goes first.
    std::list<RawSocket> holders;
    for (int i = 0; i < 40; ++i) {
        RawSocket& holder = holders.emplace_back(services, "cloud", QString("127.0.1.%1").arg(i + 1));
        holder.sendMessage(json(cloudHello));
        holder.socket.write(RawSocket::head(500 << 10) + QByteArray(499 << 10, 'y'));
    }
    waitUntil([&] { return openCount(holders) <= 8 * 1024 / 499; }, 10);
    waitFor(0.5);
    EXPECT_EQ(openCount(holders), 8 * 1024 / 499);
    EXPECT_LT(residentMiB(services) - before, 40);

    // Meanwhile an honest request is answered.
    QWebSocket honest;
    QByteArray answer;
    QObject::connect(&honest, &QWebSocket::connected, [&] { honest.sendTextMessage(json(cloudHello)); });
    QObject::connect(&honest, &QWebSocket::binaryMessageReceived,
                     [&](const QByteArray& text) { answer = text; });
    honest.open(QUrl(services.socketAddress + "cloud"));
    EXPECT_TRUE(waitUntil([&] { return !answer.isEmpty(); }, 10));
    EXPECT_TRUE(QJsonDocument::fromJson(answer)["value"]["token"].isString()) << answer.toStdString();
}

// An honest cloud client, one request at a time.
struct CloudLine {
    explicit CloudLine(const ServicesProcess& services) {
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived,
                         [this](const QByteArray& text) { answer = QJsonDocument::fromJson(text).object(); });
        socket.open(QUrl(services.socketAddress + "cloud"));
        EXPECT_TRUE(waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 10));
    }
    QJsonObject ask(QJsonObject request) {
        request["id"] = ++lastId;
        answer = {};
        socket.sendTextMessage(json(request));
        waitUntil([&] { return answer["id"] == lastId; }, 20);
        return answer;
    }
    QWebSocket socket;
    QJsonObject answer;
    int lastId = 0;
};

TEST(SocketLimitsProgram, ClosesAReaderThatFallsTooFarBehind) {
    ServicesProcess services({"--socket-backlog-mib", "4"});
    CloudLine owner(services);
    owner.ask(cloudHello);
    const QJsonObject account = owner
                                    .ask({{"op", "createUser"},
                                          {"email", "slow@zorvik.example"},
                                          {"password", "long enough"}})["value"]
                                    .toObject();
    const QString path = "UsersData/" + account["user"].toString() + "/Avatar/big.jpg";
    const QByteArray file(1 << 20, 'z');
    for (qsizetype offset = 0; offset < file.size(); offset += 192 << 10)
        owner.ask({{"op", "putFile"},
                   {"path", path},
                   {"size", file.size()},
                   {"offset", offset},
                   {"data", QString::fromLatin1(file.mid(offset, 192 << 10).toBase64())}});
    ASSERT_TRUE(owner.answer["value"].toString().contains("/files/")) << json(owner.answer).toStdString();

    // The same user on a line that reads nothing: each answer is a MiB and a third in Base64.
    RawSocket reader(services, "cloud");
    reader.socket.setReadBufferSize(64 << 10);
    reader.sendMessage(json({{"op", "hello"}, {"id", 1}, {"session", account["session"]}, {"token", ""}}));
    const qint64 before = residentMiB(services);
    int asked = 0;
    for (; asked < 100 && reader.isOpen(); ++asked) {
        reader.sendMessage(
            json({{"op", "getFile"}, {"id", asked + 2}, {"path", path}, {"maxBytes", 1 << 21}}));
        waitFor(0.02);
    }
    EXPECT_LT(asked, 20);
    // AddressSanitizer's quarantine keeps a while what the services free.
    if (!sanitized) {
        EXPECT_LT(residentMiB(services) - before, 30);
    }
    EXPECT_EQ(owner.ask({{"op", "token"}})["value"].toString().isEmpty(), false);
}

TEST(SocketLimitsProgram, CapsEachAddressAndLetsATalkerInWhenEveryPlaceIsTaken) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const int places = 30;
    ServicesProcess services(
        {"--sockets-per-address", "4", "--reserved-descriptors", QString::number(limit.rlim_max - places)});

    std::list<RawSocket> crowd;
    for (int i = 0; i < 5; ++i)
        crowd.emplace_back(services, "device", "127.0.2.1");
    waitFor(0.3);
    EXPECT_EQ(openCount(crowd), 4);
    crowd.clear();
    waitFor(2.5);

    for (int i = 0; i < places; ++i)
        crowd.emplace_back(services, "cloud", QString("127.0.3.%1").arg(i + 1), false);
    waitFor(0.3);
    EXPECT_EQ(openCount(crowd), places);

    // Every place is taken by somebody silent: the oldest makes way for an app, which stays.
    QWebSocket app;
    QByteArray answer;
    QObject::connect(&app, &QWebSocket::connected, [&] { app.sendTextMessage(json(cloudHello)); });
    QObject::connect(&app, &QWebSocket::binaryMessageReceived,
                     [&](const QByteArray& text) { answer = text; });
    app.open(QUrl(services.socketAddress + "cloud"));
    EXPECT_TRUE(waitUntil([&] { return !answer.isEmpty(); }, 10));
    EXPECT_FALSE(crowd.front().isOpen());
    EXPECT_EQ(openCount(crowd), places - 1);

    // And REST answers all along.
    CurlHttp http;
    std::optional<HttpResponse> reply;
    http.send({.address = services.httpAddress + "api/GetRoominfo?roomtype=Free"},
              [&](const HttpResponse& response) { reply = response; });
    ASSERT_TRUE(waitUntil([&] { return reply.has_value(); }, 10));
    EXPECT_TRUE(reply->ok());
    EXPECT_EQ(app.state(), QAbstractSocket::ConnectedState);
}

// A room client from any address, as a hostile process would make many.
struct RoomGuest {
    RoomGuest(const ServicesProcess& services, const QString& from, const QString& userId)
        : socket(services, "rooms", from) {
        send(roomwire::Hello{.version = "1", .userId = userId});
    }
    void send(const roomwire::Request& request) { socket.sendMessage(roomwire::encodeRequest(request), 2); }
    // The last answer to a creation or a join: "joined" or the refusal.
    QString outcome() {
        QString last;
        waitUntil(
            [&] {
                for (const QByteArray& frame : socket.messages())
                    for (const roomwire::Notice& notice : roomwire::decodeNotices(frame)) {
                        if (std::holds_alternative<roomwire::Joined>(notice))
                            last = "joined";
                        else if (const auto* refused = std::get_if<roomwire::Refused>(&notice))
                            last = refused->message;
                    }
                return !last.isEmpty();
            },
            5);
        return last;
    }
    RawSocket socket;
};

TEST(SocketLimitsProgram, MakingRoomsUnderManyUserIdsKeepsNoOtherConnectionFromMakingOne) {
    ServicesProcess services({"--rooms", "12", "--rooms-per-address", "5"});
    // A room left empty waits five minutes for its players.
    const RoomOptions options{.maxPlayers = 5, .emptyRoomTtlMs = 300'000};
    std::list<RoomGuest> guests;
    QStringList outcomes;
    for (int i = 0; i < 8; ++i) {
        RoomGuest& guest = guests.emplace_back(services, "127.0.4.1", QString("u%1").arg(i));
        guest.send(roomwire::CreateRoom{.options = options});
        outcomes << guest.outcome();
    }
    EXPECT_EQ(outcomes.count("joined"), 5) << outcomes.join(", ").toStdString();
    EXPECT_EQ(outcomes.count("You have made as many rooms as anyone may"), 3);
    // From other addresses, rooms made and left empty fill the rest.
    for (int i = 0; i < 7; ++i) {
        RoomGuest& guest =
            guests.emplace_back(services, QString("127.0.5.%1").arg(i + 1), QString("v%1").arg(i));
        guest.send(roomwire::CreateRoom{.options = options});
        EXPECT_EQ(guest.outcome(), "joined");
        guest.send(roomwire::Leave{});
    }
    waitFor(0.3);

    RoomGuest host(services, "127.0.0.1", "host"), guest(services, "127.0.0.1", "guest");
    host.send(roomwire::CreateRoom{.name = "mine", .options = options});
    EXPECT_EQ(host.outcome(), "joined");
    guest.send(roomwire::JoinRoom{.name = "mine"});
    EXPECT_EQ(guest.outcome(), "joined");
}

} // namespace
} // namespace zorvik::test
