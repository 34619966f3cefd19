#include "table/round/Failover.h"

#include "platform/engine/Json.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {

Failover::Failover(ZeviVorudTable& table)
    : table_(table), inCharge_(table.rooms.isMaster()), knowsTheTable_(inCharge_) {}

bool Failover::isInCharge() const {
    return inCharge_ && table_.rooms.isMaster();
}

void Failover::masterChanged() {
    awaitsHeir_ = awaitsHeir_ && !table_.rooms.isMaster();
    stepDown();
    table_.view.hud.UpdateShareIconForMasterOnlyInPrivate();
    if (table_.rooms.isMaster())
        return takeOver();
    // A request for a chair may have been lost with the old master.
    if (const Seat own = table_.seats.own(); own && own->awaitsChair())
        own->announce();
}

void Failover::stepDown() {
    inCharge_ = false;
    table_.agenda.clear();
    table_.botManager.stop();
    table_.botSeating.stop();
    table_.botSeating.AddServerDataAndBotDataForNonMaster();
    table_.view.localPlayer.SetActiveHomeButton(true);
}

void Failover::takeOver() {
    const Seat own = table_.seats.own();
    knowsTheTable_ = knowsTheTable_ || (own && !own->awaitsChair());
    if (!knowsTheTable_ && table_.rooms.players().size() > 1) {
        // Never seated, this client does not know who holds what. The role goes to one who may.
        table_.rooms.leaveRoom();
        return;
    }
    inCharge_ = true;
    table_.onBehalf.tookOver();
    for (const Seat& seat : table_.seats.players()) {
        if (seat->playerData.isDisconnect)
            seat->send<rpc::ClearFromGame>();
    }
    if (!own || !own->isSeated())
        return retire();

    if (table_.typeTable == eTable::AndarBahar)
        table_.andarBahar.GrabJokerCard();
    else if (table_.managerInfo.isSideShowReceiver)
        table_.showdown.MasterDeclineSideShow();
    else
        resume();
    table_.seating.UpdateRoomStatus();
    table_.broadcast();
}

bool Failover::handOver() {
    const int self = table_.rooms.localActor();
    // Those who came after this client, then those who came before it.
    const auto order = [self](const Seat& seat) {
        return std::tuple(seat->playerData.isPause, seat->owner < self, seat->owner);
    };
    QList<Seat> heirs = table_.seats.players();
    heirs.removeIf([](const Seat& seat) { return seat->isControlledHere(); });
    if (heirs.isEmpty())
        return false;
    table_.broadcast();
    return table_.rooms.setMaster(std::ranges::min(heirs, {}, order)->owner);
}

/// The master has no seat any more. Without an heir the table closes, and its pot must not be stranded.
void Failover::retire() {
    if (!handOver()) {
        if (table_.managerInfo.totalPot > 0)
            table_.settlement.endHand();
        table_.botSeating.dismissAll();
        table_.broadcast();
        stepDown();
    } else if (table_.managerInfo.totalPot > 0) {
        // The heir may be on its way out before it hears of the role. Staying until it speaks as master
        // lets the role, and the pot, come back here rather than close the room on them.
        awaitsHeir_ = true;
        ++leaveAttempts_;
        return;
    }
    leaveRoom();
}

void Failover::masterSpoke() {
    if (std::exchange(awaitsHeir_, false))
        leaveRoom();
}

void Failover::expectSecondHalf() {
    table_.agenda.runIn(1, [this] { resume(); });
}

void Failover::resume() {
    const ManagerInfo& round = table_.managerInfo;
    table_.seating.UpdateRoomStatus();
    if (table_.typeTable == eTable::AndarBahar) {
        table_.andarBahar.checkAllFinished();
        table_.andarBahar.startIfReady();
        return table_.broadcast();
    }
    table_.agenda.clear();
    table_.view.localPlayer.SetActiveHomeButton(true);
    const bool bootIsPaid = round.isGivingBoot == 1 || round.currentPlayerStepID != 0;
    if (bootIsPaid)
        resumeHand();
    else if (round.isGivingCards)
        table_.dealer.GiveCardsToPlayers();
    else if (round.isStartedGame)
        table_.dealer.startCountdown();
    else
        table_.settlement.ResetGame();
    table_.broadcast();
}

void Failover::resumeHand() {
    const ManagerInfo& round = table_.managerInfo;
    if (const Seat holder = table_.turns.holder();
        holder && holder->playerData.IsPacked && round.IsCurrentLocalPlayer && !round.IsCurrentPacked) {
        // The holder's pack reached this copy but no master yet. Taken as a master takes one, the round
        // state tells it to a copy that never heard it, which its own sender's may be.
        table_.betting.PackPlayerFromClient();
    } else if (table_.seats.CountPlayersInGame() < 2) {
        table_.turns.NextPlayerStep();
    } else if (round.isGivingCards) {
        table_.dealer.dealAgain();
    } else if (round.isCheckOnWin) {
        table_.betting.CheckOnWin();
    } else if (round.isSideShowReceiver) {
        const Seat receiver = table_.seats.withViewId(round.playerIdRecievedSideShow);
        if (!receiver || !receiver->isSeated() || !receiver->playerData.isAskedForSideShow())
            table_.showdown.DeclineSideShow();
    } else if (!round.playerIdRecievedSideShowDeviceId.isEmpty()) {
        table_.showdown.runAcceptedSideShow();
    } else if (round.isCurrentSentSideShow) {
        table_.showdown.runShow();
    } else if (!round.IsCurrentLocalPlayer) {
        table_.showdown.runPotLimit();
    } else {
        resumeTurn();
    }
}

void Failover::resumeTurn() {
    const Seat holder = table_.turns.holder();
    if (!holder || !holder->playerData.isInHand())
        table_.turns.NextPlayerStep();
    else if (holder->request() == PlayerManager::Request::Chaal)
        table_.betting.Chaal(*holder);
    else if (holder->request() == PlayerManager::Request::Show)
        table_.showdown.StartSideShow(*holder);
    else if (!holder->myUI->awaitsTurn())
        holder->send<rpc::PackPlayer>();
    else if (holder->playerData.IsBot && !table_.botManager.isPlaying(*holder))
        table_.botManager.SetBotTurn(*holder);
}

void Failover::askToLeave() {
    // Even without a chair yet: the master may have seated this player, and taken a boot, by now.
    if (const Seat own = table_.seats.own())
        own->send<rpc::Disconnect>();
    else
        leaveRoom();
}

void Failover::PlayerDisconnected(PlayerManager& seat) {
    knowsTheTable_ = true;
    seat.send<rpc::ClearFromGame>();
    if (seat.IsMine())
        retire();
    else
        resume();
}

void Failover::seatVanished(int viewId) {
    const Seat seat = table_.seats.take(viewId);
    if (!seat)
        return;
    const bool wasSeated = seat->isSeated();
    table_.onBehalf.seatGone(*seat);
    seat->vacate();
    // Only the one whose own seat it was tells the others that it is gone.
    if (seat->IsMine())
        table_.presence.CallOnDestroy2();
    table_.botSeating.AddServerDataAndBotDataForNonMaster();
    // The master takes computer players away itself, and sees to the consequences there.
    if (table_.isMaster() && wasSeated && !seat->playerData.IsBot) {
        table_.presence.DestroyActivityEvent(seat->playerData._DeviceID);
        resume();
    }
}

void Failover::playerLeft(const RoomPlayer& player) {
    table_.session.messages.ShowErrorMessage(player.nickName + " has left the room ");
    // An inactive player's seat object stays in the room, but nobody is there to play it.
    for (const Seat& seat : table_.seats.objects()) {
        if (seat->owner == player.actor)
            seatVanished(seat->viewId);
    }
    const ManagerInfo& round = table_.managerInfo;
    if (table_.isMaster() && round.isStartedGame) {
        table_.session.table.GameExitErrorDetailsAPICall(json::write(round), "OnPlayerLeftRoom",
                                                         table_.rooms.userId(), table_.rooms.nickName(),
                                                         round._IsCurrentMobileNumber, round.CurrentRoomID);
    }
}

void Failover::leaveRoom() {
    // A hand-over that fails brings the role back and ends here again; only the last attempt may leave.
    const auto leave = [this, attempt = ++leaveAttempts_] {
        if (attempt == leaveAttempts_)
            table_.rooms.leaveRoom();
    };
    // The step that asked for this may have more to say, so wait for its end first.
    table_.after(0, [this, leave] { table_.rooms.whenDelivered(table_.guard(leave)); });
}

void Failover::MainReconnect() {
    if (!gone_ && !table_.rooms.reconnectAndRejoin())
        table_.rooms.reconnect();
    roomIsGone();
}

void Failover::roomIsGone() {
    if (std::exchange(gone_, true))
        return;
    stepDown();
    table_.onBehalf.leaving();
    for (const Seat& seat : table_.seats.objects())
        table_.seats.take(seat->viewId)->vacate();
    emit table_.left();
}

} // namespace zorvik
