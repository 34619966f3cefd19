/*
 * Measures play at a table: how fast a bet reaches all players, how much work a frame takes during
 * a deal, and how much memory a table needs, at once and after many visits. The bet is timed with
 * every player in this process, so that all their screens can be read directly. The frame and
 * memory figures use FullTable, which keeps the other players in processes of their own, so that
 * their work and memory stay out of the numbers. The last figure sends one player to a table and
 * back, over and over.
 */
#include "platform/net/WebSocketLink.h"
#include "standins/services/SocketFront.h"
#include "tests/bench/BareRelay.h"
#include "tests/bench/Figure.h"
#include "tests/driver/TableSteps.h"

#include <QElapsedTimer>

#include <ctime>
#include <deque>

namespace zorvik::bench {
namespace {

using namespace test;

double millisUntil(const std::function<void()>& action, const std::function<bool()>& done) {
    return millisOf([&] {
        action();
        if (!waitUntil(done))
            throw std::runtime_error("an action had no effect");
    });
}

/// The same two hops as a Chaal, to the master and from there to everybody, with no work at either.
double bareRoundTripMillis() {
    BareRelay relay;
    standin::SocketFront front({{"/bare", &relay}});
    front.open(0);
    WebSocketDialer dialer;
    const auto player = dialer.dial(front.address() + "bare"), master = dialer.dial(front.address() + "bare");
    waitUntil([&] { return relay.linkCount() == 2; });
    waitFor(0.2);

    bool answered = false;
    QObject::connect(master.get(), &Link::received,
                     [&](const QByteArray& message) { master->send(message); });
    QObject::connect(player.get(), &Link::received, [&] { answered = true; });
    std::vector<double> trips;
    while (trips.size() < 1000)
        trips.push_back(millisUntil([&] { player->send("ChaalPlayer"); },
                                    [&] { return std::exchange(answered, false); }));
    return percentile(trips, 0.95);
}

// Five whole applications share this thread, so the figure adds up work that five phones do side by side.
Measurement measureAction() {
    const ServicesProcess services(peopleOnly);
    // A deque leaves its elements in place as it grows, so the pointers kept in `all` stay valid.
    std::deque<App> apps;
    std::vector<App*> all;
    for (int i = 0; i < chairCount; ++i) {
        all.push_back(&apps.emplace_back(services));
        enterLobby(apps.back(), QString("900000000%1").arg(i), QString("player%1").arg(i));
    }
    for (App& app : apps) {
        pickLowestTier(app);
        // Hidden windows keep the drawing of five screens out of the time. The button is therefore
        // clicked directly below, not with the mouse.
        app.window().hide();
        waitForSeat(app);
    }

    const auto potOf = [](App& app) { return tableOf(app)->view.hud.totalBet.text(); };
    std::vector<double> actions;
    while (actions.size() < 200) {
        waitFor(0.05);
        App& holder = whoseTurn(all);
        const QString before = potOf(holder);
        actions.push_back(millisUntil([&] { tableOf(holder)->view.localPlayer.ChaalButton.click(); },
                                      [&] { return std::ranges::count(apps, before, potOf) == 0; }));
    }
    return {
        percentile(actions, 0.95),
        QString::asprintf("to the new pot on five clients (median %.1f ms), against a bare relay's %.2f ms",
                          percentile(actions, 0.5), bareRoundTripMillis())};
}

/// One window at a table with four players in processes of their own, who pack at once.
struct FullTable {
    // The others start up side by side while this window enters the lobby. This window takes its
    // seat first; then all the others are told to sit down before any is waited for, so they too
    // do it side by side.
    FullTable() {
        for (int i = 1; i < chairCount; ++i)
            others.emplace_back(services, i, "PackButton");
        enterLobby(app);
        for (PlayerProcess& other : others)
            other.waitForLobby();
        pickLowestTier(app);
        table = &waitForSeat(app);
        for (PlayerProcess& other : others)
            other.sitDown();
        for (PlayerProcess& other : others)
            other.waitUntilSeated();
    }

    // Players and application both use the services, so these are declared first and destroyed
    // last.
    const ServicesProcess services{peopleOnly};
    std::deque<PlayerProcess> others;
    App app{services};
    ZeviVorudTable* table;
};

// Processor time of the calling thread only, so time spent waiting doesn't count.
double threadMillis() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// All that the main thread does in a frame's time: messages, the master's round, bindings, animations and the
// update of the scene graph. Painting is counted apart, since that is the graphics processor's work.
Measurement measureFrames() {
    FullTable full;
    const ManagerInfo& round = full.table->managerInfo;
    std::vector<double> work, painting;
    double mark = 0;
    QElapsedTimer sinceMark;
    // Closes the stretch since the last mark. It is kept only during a deal, but the mark always
    // moves, so that time between deals never lands in a later lap.
    const auto lap = [&](std::vector<double>& laps) {
        const double now = threadMillis();
        if (round.isGivingCards)
            laps.push_back(now - mark);
        mark = now;
        sinceMark.start();
    };
    // While nothing moves no frame is drawn, but its time passes all the same.
    const auto idleFrame = [&] {
        // When 16 ms pass without a mark, the work done meanwhile becomes a lap of its own.
        // Otherwise it would pile up on the next frame that is drawn.
        if (!sinceMark.isValid() || sinceMark.hasExpired(16))
            lap(work);
    };
    // Declared after everything the two lambdas use, so it is destroyed first and takes their
    // connections with it.
    QObject context;
    // The time from a swap to the next rendering is work, and from there to the swap it is
    // painting.
    QObject::connect(&full.app.window(), &QQuickWindow::beforeRendering, &context, [&] { lap(work); });
    QObject::connect(&full.app.window(), &QQuickWindow::frameSwapped, &context, [&] { lap(painting); });
    for (int deals = 0; deals < 3; ++deals) {
        // Waiting for the deal to begin and then to end counts each deal once. Packing at every
        // poll keeps this player from holding up the round.
        for (const bool dealing : {true, false}) {
            full.app.waitUntil(
                "the deal",
                [&] {
                    idleFrame();
                    full.table->view.localPlayer.PackButton.click();
                    return round.isGivingCards == dealing;
                },
                90);
        }
    }
    return {percentile(work, 0.99),
            QString::asprintf("over %zu frames of three deals; painting in software took %.2f ms more",
                              work.size(), percentile(painting, 0.99))};
}

Measurement measureMemory() {
    FullTable full;
    full.app.waitUntil("the cards", [&] { return full.table->view.ownChair()->SeeButton.active(); });
    full.app.click("SeeButton");
    waitFor(1);
    // Counts this process alone, with one window and its table, not the four other players.
    const double table = residentMegabytes(), bare = measureBareWindow().megabytes;
    return {table / bare,
            QString::asprintf("%.0f MB at a five-seat table against a bare window's %.0f MB", table, bare)};
}

Measurement measureSoak() {
    const ServicesProcess services(peopleOnly);
    App app(services);
    enterLobby(app);
    const auto after = [&](int trips) {
        for (int i = 0; i < trips; ++i) {
            pickLowestTier(app);
            LeavePanels& leave = waitForSeat(app).view.localPlayer.leave;
            leave.homeButton.click();
            // Drawing a frame at the panel and another in the lobby makes each trip use what a
            // visible window uses.
            app.window().grabWindow();
            leave.LeaveGameYes.click();
            app.waitFor("PublicTab");
            app.window().grabWindow();
        }
        return residentMegabytes();
    };
    // The second call continues with the same application: 10 trips and 190 more make 200. If
    // memory went from 300 to 330 MB, the ratio would be 1.1, the limit.
    const double early = after(10), late = after(190);
    return {late / early,
            QString::asprintf("%.0f MB after 200 trips to a table against %.0f MB after 10", late, early)};
}

const Figure action{"action_p95_ms", 16.7, measureAction};
const Figure frames{"table_frame_p99_ms", 16.7 / 4, measureFrames};
const Figure memory{"table_memory_ratio", 3, measureMemory};
const Figure soak{"soak_memory_ratio", 1.1, measureSoak};

} // namespace
} // namespace zorvik::bench
