#include "table/round/Turns.h"

#include "table/round/Stakes.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {
namespace {

/// Describes the turn holder in the round state; an empty record clears the description.
void describe(ManagerInfo& round, const PlayerData& player) {
    round.IsCurrentIndex = round._IsCurrentMobileNumber = player._DeviceID;
    round.IsCurrentNamePlayer = player.NamePlayer;
    round.IsCurrentBot = player.IsBot;
    round.IsCurrentHost = !player.IsBot && !player._DeviceID.isEmpty();
    round.IsCurrentPacked = player.IsPacked;
    round.IsCurrentSeenCard = player.IsSeenCard;
    round.IsCurrentPlayerDisconnected = player.isDisconnect;
    round.IsCurrentPlayerPause = player.isPause;
}

} // namespace

Seat Turns::holder() const {
    const Seat seat = table_.seats.withViewId(table_.managerInfo.currentPlayerStepID);
    return seat && seat->isSeated() ? seat : nullptr;
}

void Turns::clear() {
    ManagerInfo& round = table_.managerInfo;
    table_.agenda.clear();
    table_.view.countdown.Stoptimer();
    table_.view.localPlayer.PanelAcceptOff();
    describe(round, {});
    round.AllSeatIds.clear();
    round.currentChance = -1;
    round.IsCurrentTimer = 0;
    round.currentPlayerStepID = round.playerIdStartedSideShow = round.playerIdRecievedSideShow = 0;
    round.IsCurrentLocalPlayer = round.IsCurrentPlayerDestroyed = round.isCheckOnWin = false;
    round.isSideShowReceiver = round.isCurrentSideShow = round.isCurrentSentSideShow = false;
    round.playerIdRecievedSideShowDeviceId.clear();
    round.playerIdRecievedSideShowName.clear();
}

/// The seat in the hand that follows the last turn holder or, for the first turn, the dealer. It goes by
/// the user ids of the last turn change, since any of those seats may have left by now.
Seat Turns::CheckPlayerIds() const {
    const ManagerInfo& round = table_.managerInfo;
    QStringList ids = round.AllSeatIds.split(';', Qt::SkipEmptyParts);
    qsizetype last = ids.indexOf(round.IsCurrentIndex);
    if (last < 0) {
        ids.clear();
        for (const Seat& seat : table_.seats.players())
            ids.append(seat->playerData._DeviceID);
        last = round.currentPlayerStep;
    }
    for (qsizetype ahead = 1; ahead <= ids.size(); ++ahead) {
        const Seat seat = table_.seats.withUserId(ids[(last + ahead) % ids.size()]);
        if (seat && seat->playerData.isInHand())
            return seat;
    }
    return table_.seats.inHand().first();
}

void Turns::NextPlayerStep() {
    const QList<Seat> inHand = table_.seats.inHand();
    if (inHand.size() < 2)
        return table_.settlement.endHand();
    const Seat next = CheckPlayerIds();
    // An earlier master may have given the turn to a seat that had packed behind its back.
    if (const Seat last = holder(); last && last->playerData.IsLocalPlayer && last->playerData.IsPacked)
        last->send<rpc::StopStep>();
    clear();
    for (const Seat& seat : inHand) {
        seat->send<rpc::ReplaceSideWithShow>(inHand.size() <= 2 ? 1 : 0);
        seat->send<rpc::StopStep>();
        table_.managerInfo.AllSeatIds += seat->playerData._DeviceID + ';';
    }
    giveTurn(*next);
    table_.seating.UpdateRoomStatus();
    table_.broadcast();
}

void Turns::giveTurn(PlayerManager& seat) {
    ManagerInfo& round = table_.managerInfo;
    const PlayerData& player = seat.playerData;
    round.currentPlayerStep = table_.seats.indexOf(player._DeviceID);
    round.currentPlayerStepID = seat.viewId;
    round.IsCurrentLocalPlayer = true;
    describe(round, player);
    // Last, because the master's own controls may answer at once with a pack.
    seat.send<rpc::StartStep>(
        stakeForTurn({player.IsSeenCard, player.currentBootPlayer, table_.seats.GetHighestBlind(),
                      table_.seats.GetHighestChaal(), round.currentStake, table_.tableInfo.chalLimit}));
    table_.view.countdown.StartTimer(turnSeconds);
}

} // namespace zorvik
