#include "tests/sim/Mischief.h"

#include "table/protocol/TableEvents.h"

#include <limits>

namespace zorvik::sim {
namespace {

template <class P, class... Values>
roomwire::Call callOf(int viewId, Values&&... values) {
    return {viewId, P::name, P::target, rpc::write<P>(std::forward<Values>(values)...)};
}

} // namespace

Mischief::Mischief(test::World& world, Cashier& cashier, std::deque<Gambler>& players, WireTap& tap,
                   Referee& referee, Trace& trace)
    : world_(world), cashier_(cashier), random_(world.random), players_(players), tap_(tap),
      referee_(referee), trace_(trace), tasks_(world.scheduler) {
    for (Gambler& player : players_) {
        player.stays = false;
        slowDown(player);
    }
    tasks_.start(strike(random_.Range(2.0, 20.0)));
    referee_.potWon = [this] {
        if (random_.chance(0.05))
            tasks_.after(0, [this] { abandonMaster(); });
    };
}

Mischief::~Mischief() {
    referee_.potWon = {};
    for (Gambler& player : players_) {
        player.stays = true;
        // Without any delay, the clients have to agree at every moment.
        player.setLinks({.dialDelay = [] { return 0.0; }, .httpDelay = [] { return 0.0; }});
        if (player.app())
            emit player.app()->device.pausedChanged(false);
    }
}

void Mischief::slowDown(Gambler& player, bool heldUp) {
    const double usual = random_.chance(0.5) ? 0.03 : 0.4;
    const auto dialDelay = [this, usual] {
        return random_.Range(0.001, random_.chance(0.01) ? slowestMessageSeconds : usual);
    };
    const auto httpDelay = [this, heldUp] {
        return heldUp ? random_.Range(2.5, 4.0) : random_.Range(0.001, random_.chance(0.1) ? 4.0 : 0.3);
    };
    Gambler::Links links{.dialDelay = dialDelay, .httpDelay = httpDelay};
    if (random_.chance(0.2))
        links.intercept = [this, &player](const HttpRequest& request) { return misdeliver(player, request); };
    player.setLinks(std::move(links));
}

/// A request is lost on its way, or it arrives and its answer is lost.
std::optional<HttpResponse> Mischief::misdeliver(Gambler& player, const HttpRequest& request) {
    if (!random_.chance(0.05))
        return std::nullopt;
    const bool isBet = request.address.contains("nextbit");
    if (isBet && random_.chance(0.5)) {
        trace_.note(player.id + " never hears the answer from " + request.address);
        if (!cashier_.handle(request))
            world_.handle(request);
    } else {
        trace_.note(player.id + " fails to reach " + request.address);
        player.wasHeard = player.wasHeard && !isBet;
    }
    return HttpResponse{.networkError = "Connection reset"};
}

/// The master, half of the time.
Gambler& Mischief::pickVictim() {
    const auto master = std::ranges::find_if(players_, &Gambler::isMaster);
    const bool takesMaster = random_.chance(0.5) && master != players_.end();
    return takesMaster ? *master : players_[random_.Range(0, int(players_.size()))];
}

Routine Mischief::strike(double meanSeconds) {
    for (;;) {
        // Faults come in bursts, so that they also meet each other.
        co_await seconds(random_.Range(0.0, random_.chance(0.25) ? 0.3 : 2 * meanSeconds));
        Gambler& victim = pickVictim();
        const int fault = random_.Range(0, 100);
        if (!victim.table())
            continue;
        if (fault < 38) {
            pause(victim);
        } else if (fault < 46) {
            victim.app()->leave();
        } else if (fault < 56) {
            const bool unnoticed = fault < 50;
            trace_.note(victim.id + (unnoticed ? " is cut off unawares" : " loses its connection"));
            cutOff(victim);
            unnoticed ? victim.app()->dialer.silence() : victim.app()->dialer.cut();
        } else if (fault < 62) {
            trace_.note(victim.id + " is killed");
            cutOff(victim);
            victim.kill(random_.Range(0.5, 15.0));
        } else if (fault < 66) {
            killLoneMaster();
        } else {
            cheat(players_.back());
        }
    }
}

/// Whatever is on its way to it now never arrives.
void Mischief::cutOff(Gambler& victim) {
    victim.wasHeard = false;
    referee_.deafened(victim.id);
    if (!victim.app()->dialer.quiet())
        referee_.answersLost(victim.id);
}

/// Just after a pot is won, the master goes silent, and the others leave or lose the room before they can
/// hear that it has gone: what the master moved last, the win above all, is theirs alone to post.
void Mischief::abandonMaster() {
    const auto master = std::ranges::find_if(players_, &Gambler::isMaster);
    if (master == players_.end() || !master->table())
        return;
    trace_.note(master->id + " is cut off unawares, and the others leave it");
    cutOff(*master);
    master->app()->dialer.silence();
    for (Gambler& other : players_) {
        if (&other == &*master)
            continue;
        tasks_.after(random_.Range(0.5, 2.5), [this, &other, run = other.run()] {
            if (other.run() != run || !other.table())
                return;
            if (random_.chance(0.5))
                return other.app()->leave();
            trace_.note(other.id + " loses its connection");
            cutOff(other);
            other.app()->dialer.cut();
        });
    }
}

/// A master alone at the table is killed after the network has held up its posts for a while: nobody else
/// heard its moves, so only its next start can post them.
void Mischief::killLoneMaster() {
    const auto master = std::ranges::find_if(players_, &Gambler::isMaster);
    const auto isAway = [&](const Gambler& other) { return &other == &*master || !other.table(); };
    if (master == players_.end() || !master->table() || !std::ranges::all_of(players_, isAway))
        return;
    Gambler& lone = *master;
    trace_.note(lone.id + " is alone, and its posts are held up");
    slowDown(lone, true);
    tasks_.after(random_.Range(5.0, 20.0), [this, &lone, run = lone.run()] {
        if (lone.run() == run && lone.app()) {
            trace_.note(lone.id + " is killed");
            cutOff(lone);
            lone.kill(random_.Range(0.5, 15.0));
        }
        slowDown(lone);
    });
}

void Mischief::pause(Gambler& player) {
    emit player.app()->device.pausedChanged(true);
    tasks_.after(random_.Range(0.0, 6.0), [&player, run = player.run()] {
        if (player.run() == run && player.app())
            emit player.app()->device.pausedChanged(false);
    });
}

void Mischief::cheat(Gambler& player) {
    const Seat own = player.seat();
    if (!own)
        return;
    if (player.holdsTurn()) {
        player.app()->controls().ChaalButton.click();
        own->send<rpc::ChaalPlayer>();
        own->send<rpc::PackPlayer>();
        own->OnPlayerSeenCard();
        return;
    }
    for (const Seat& seat : player.table()->seats.players())
        tap_.forge(player.id, forgeryOn(seat->viewId, player));
}

/// What only the master or another seat's owner may send, or what nobody may.
roomwire::Request Mischief::forgeryOn(int viewId, const Gambler& forger) {
    using namespace rpc;
    const Seat own = forger.seat();
    const PlayerData& record = own->playerData;
    ManagerInfo state = forger.table()->managerInfo;
    state.totalPot += 1000;
    std::vector<roomwire::Request> forgeries{
        callOf<WinHand>(viewId, 500.0),
        callOf<GiveMoney>(viewId, 3.0, 0, 0, "Boot"),
        callOf<StartStep>(viewId, 1.0),
        callOf<SetNewCards>(viewId, makeCard(eCardSuit::Spade, aceRank), 2),
        callOf<SetInGame>(viewId),
        callOf<ClearFromGame>(viewId),
        callOf<PackPlayerByServer>(viewId),
        callOf<ShowCardForAll>(viewId),
        callOf<EndAndarBaharGame>(viewId, 1),
        callOf<SyncRoom>(tableView, state),
        callOf<InitPLayerInManager>(viewId, record),
        callOf<AcceptSideShowOnlyMaster>(viewId),
        callOf<ProceedCallSideShowOnServer>(viewId),
        callOf<UpdateBootAmount>(viewId, std::numeric_limits<double>::quiet_NaN()),
        callOf<UpdateBootAmount>(viewId, 1e9),
        callOf<FinishedTurn>(viewId, 1, -50, 0, 0),
        roomwire::Call{viewId, OnlySetPLayerDataInManager::name, RpcTarget::All, {QString("{\"Money\":")}},
        roomwire::Call{viewId, ChaalPlayer::name, RpcTarget::All, {7}},
        roomwire::Call{viewId, "TipMoney", RpcTarget::AllBuffered, {}},
        roomwire::Raise{destroyNoticeEvent, "x;" + state._IsCurrentMobileNumber, true}};
    // On its own seat these come out of turn, unless the turn is just on its way to it.
    forgeries.insert(forgeries.end(),
                     {callOf<ChaalPlayer>(viewId), callOf<PackPlayer>(viewId), callOf<CallSideShow>(viewId)});
    if (viewId != own->viewId) {
        forgeries.insert(forgeries.end(), {callOf<Disconnect>(viewId), callOf<SetSeenCardTrue>(viewId),
                                           callOf<OnlySetPLayerDataInManager>(viewId, record)});
    }
    return forgeries[random_.Range(0, int(forgeries.size()))];
}

} // namespace zorvik::sim
