/*
 * Measures what the room service adds to sending a message, and how much processor time the lobby
 * uses when nobody touches it. For the first, a room call and a bare message make the same trip
 * from one client to another in turns, and the medians are divided. For the second, processor time
 * is set against the time that passed. Both depend on the event loop of this thread: the trips
 * keep it turning until the message arrives, the idle figure just lets it run.
 */
#include "platform/engine/RealScheduler.h"
#include "platform/net/WebSocketLink.h"
#include "standins/rooms/RoomService.h"
#include "standins/services/SocketFront.h"
#include "tests/bench/BareRelay.h"
#include "tests/bench/Figure.h"
#include "tests/driver/LobbySteps.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace zorvik::bench {
namespace {

void require(const std::function<bool()>& done) {
    if (!test::waitUntil(done))
        throw std::runtime_error("the clients did not connect");
}

// Both relays run in this process, behind the same socket front, and are sampled in turn.
Measurement measureRelay() {
    RealScheduler scheduler;
    standin::RoomService service(scheduler);
    BareRelay relay;
    standin::SocketFront front({{"/rooms", &service}, {"/bare", &relay}});
    front.open(0);

    WebSocketDialer dialer;
    RoomClient sender(scheduler, dialer, front.address() + "rooms");
    RoomClient receiver(scheduler, dialer, front.address() + "rooms");
    // Sender goes first, because the room has to exist before the receiver can join it. Each step
    // waits for the one before to take effect.
    for (RoomClient* client : {&sender, &receiver}) {
        client->connectToService("bench", client == &sender ? "sender" : "receiver");
        require([&] { return client->isConnected(); });
        client == &sender ? client->createRoom("bench", {}) : client->joinRoom("bench");
        require([&] { return client->inRoom(); });
        client->releaseMessages();
    }
    const auto bareSender = dialer.dial(front.address() + "bare");
    const auto bareReceiver = dialer.dial(front.address() + "bare");
    require([&] { return relay.linkCount() == 2; });
    test::waitFor(0.2);

    // One flag serves both relays, which works because only one message is under way at a time.
    bool arrived = false;
    QObject::connect(&receiver, &RoomClient::callReceived, [&] { arrived = true; });
    QObject::connect(bareReceiver.get(), &Link::received, [&] { arrived = true; });
    const auto trip = [&](const std::function<void()>& send) {
        return millisOf([&] {
            // The flag is cleared before sending, and the loop sleeps between events instead of
            // spinning, so the waiting itself costs little.
            for (arrived = false, send(); !arrived;)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
    };
    const roomwire::Call stake{1, "GiveMoney", RpcTarget::All, {0.5, 0, 0, QString("Chaal")}};
    // Encoded once and outside the timing, so the bare relay's trip holds no work on the message.
    const QByteArray sameBytes = roomwire::encodeRequest(stake);
    std::vector<double> rooms, bare;
    for (int i = 0; i < 3000; ++i) {
        rooms.push_back(trip([&] { sender.call(stake.viewId, stake.name, stake.target, stake.arguments); }));
        bare.push_back(trip([&] { bareSender->send(sameBytes); }));
    }
    const double roomMillis = percentile(rooms, 0.5), bareMillis = percentile(bare, 0.5);
    return {
        roomMillis / bareMillis,
        QString::asprintf("%.3f ms for a procedure against a bare relay's %.3f ms", roomMillis, bareMillis)};
}

// Divides by the time that really passed, not by the seconds asked for. Half a tenth of a second
// of work, 0.05 s, in 10,000 ms gives 0.5 %.
double idleCpuPercent(int seconds) {
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    const double before = cpuSeconds();
    const double millis = millisOf([&] { loop.exec(); });
    return (cpuSeconds() - before) * 1000 / millis * 100;
}

Measurement measureIdleLobby() {
    // Taken before the services and the application exist, so that it shows the event loop alone.
    // It appears only in the text; the limit applies to the lobby's own percentage.
    const double floor = idleCpuPercent(2);
    const test::ServicesProcess services;
    test::App app(services);
    test::enterLobby(app);
    test::waitFor(4); // toasts and hints go away
    return {idleCpuPercent(10),
            QString::asprintf("the lobby left alone, against an empty event loop's %.2f %%", floor)};
}

const Figure relay{"relay_ratio", 2, measureRelay};
const Figure idle{"idle_cpu_percent", 2, measureIdleLobby};

} // namespace
} // namespace zorvik::bench
