#pragma once

#include "platform/rooms/RoomClient.h"
#include "session/PlayerSave.h"
#include "table/bots/BotManager.h"
#include "table/bots/BotSeating.h"
#include "table/cards/DeckManager.h"
#include "table/round/Agenda.h"
#include "table/round/AndarBaharRound.h"
#include "table/round/BetsOnBehalf.h"
#include "table/round/Betting.h"
#include "table/round/Dealer.h"
#include "table/round/Failover.h"
#include "table/round/Interventions.h"
#include "table/round/Presence.h"
#include "table/round/SeatList.h"
#include "table/round/SeatRouter.h"
#include "table/round/Seating.h"
#include "table/round/Settlement.h"
#include "table/round/Showdown.h"
#include "table/round/Turns.h"
#include "table/view/TableView.h"

namespace zorvik {

/// One client's whole table, without a window. Make it once the client is in a room and the session holds
/// the table choice, draw its `view`, and destroy it after `left()`.
///
/// The master runs the round; the others mirror it. Each of the master's steps reaches the room whole or
/// not at all and ends with a broadcast, so any seated client can take over between two steps (Failover).
class ZeviVorudTable : public Component {
    Q_OBJECT

public:
    ZeviVorudTable(Platform& platform, PlayerSave& session, RoomClient& rooms);
    ~ZeviVorudTable() override;

    RoomClient& rooms;
    PlayerSave& session;
    Random& random;
    const eTable typeTable;

    TableInfo tableInfo;
    ManagerInfo managerInfo;
    TableView view;
    SeatList seats;
    DeckManager deckManager;
    Agenda agenda;

    Seating seating{*this};
    Dealer dealer{*this};
    Turns turns{*this};
    Betting betting{*this};
    Showdown showdown{*this};
    Settlement settlement{*this};
    AndarBaharRound andarBahar{*this};
    Failover failover{*this};
    Presence presence{*this};
    BetsOnBehalf onBehalf{*this};
    Interventions interventions{*this};
    BotSeating botSeating{*this};
    BotManager botManager{*this};

    /// This client runs the round.
    bool isMaster() const { return failover.isInCharge(); }
    /// Below the boot, or below half the pot limit.
    bool isOutOfLimit(double balance) const;
    /// The least balance that the table plays with: the boot, and half the pot limit.
    double leastBalance() const;

    template <class P, class... Values>
    void send(Values&&... values) {
        rooms.call(rpc::tableView, P::name, P::target, rpc::write<P>(std::forward<Values>(values)...));
    }
    void broadcast();
    void newRoundId();
    /// Runs `action` once the room is sure to have this client's decisions so far. A master that has
    /// been cut off goes on deciding until it notices, and none of that may reach the backend.
    void onceHeard(std::function<void()> action);

signals:
    /// The room was left or the connection lost: time for the lobby.
    void left();

private:
    void listenToRoom();
    void receive(const RoomCall& call);
    void SyncRoom(const ManagerInfo& state, int master);
    void showRoundId();
    Routine everySecond();

    SeatRouter router_{seats};
};

} // namespace zorvik
