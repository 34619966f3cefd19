/*
 * Compares hands on the master and passes the outcome on to Settlement, Betting or Turns. A
 * request first pays its stake and then becomes a show, a question to another seat, or a plain
 * change of turn. The comparisons are coroutines run by the agenda, with pauses after the cards
 * are shown. Their seats are looked up from the round state when they start, so they do not depend
 * on the call that first asked for them.
 */
#include "table/round/Showdown.h"

#include "table/round/ZeviVorudTable.h"

namespace zorvik {

void Showdown::StartSideShow(PlayerManager& requester) {
    // On false the request ends here, before any side show field is set in the round state.
    if (!table_.betting.takeStakeOrPack(requester, requester.stakeAsked(), "SideShow : SideShowCorotine"))
        return;
    ManagerInfo& round = table_.managerInfo;
    // This field holds a position in the seat list, while playerIdRecievedSideShow, set in
    // askForSideShow(), holds a view id. The two cannot be compared with each other.
    round.playerIdStartedSideShow = table_.seats.indexOf(requester.playerData._DeviceID);
    round.isCurrentSideShow = round.isCurrentSentSideShow = true;
    if (table_.seats.CountPlayersInGame() <= 2)
        runShow();
    else if (table_.seats.FindPreviousPlayerForShowOrSideShow(requester))
        askForSideShow(requester, *table_.seats.FindPreviousPlayer(requester));
    else
        // The seat it was asked of went before the request was carried out, and the one before that has not
        // seen. Nobody may be asked, and the stake is paid, as for a refusal.
        table_.turns.NextPlayerStep();
    table_.broadcast();
}

// The requester is whoever holds the turn. If that seat or its partner has gone by now, there is
// nothing to compare and the turn moves on.
void Showdown::runShow() {
    const Seat requester = table_.turns.holder();
    const Seat partner = requester ? table_.seats.FindPreviousPlayer(*requester) : nullptr;
    if (!partner)
        return table_.turns.NextPlayerStep();
    table_.agenda.run(SideShowCorotine(requester, partner));
}

// The seats are passed by value on purpose: the coroutine goes on after the caller has returned,
// and references to the caller's variables would no longer be valid after the wait.
Routine Showdown::SideShowCorotine(Seat requester, Seat partner) {
    table_.seats.sendToEach<rpc::ShowCardForAll>();
    co_await seconds(1);
    // compare() packs the loser, so with two seats in the hand one remains, and endHand() pays the
    // pot to it. The loser's report comes first, while the round has not yet been cleared.
    compare(requester, partner, " win hand")->bets.reportLostShow();
    table_.settlement.endHand();
}

Seat Showdown::compare(const Seat& requester, const Seat& partner, const QString& announcement) {
    const bool requesterWins =
        CardCombination::CompareCards(requester->playerData.currentCards, partner->playerData.currentCards);
    const Seat& winner = requesterWins ? requester : partner;
    const Seat& loser = requesterWins ? partner : requester;
    table_.seats.sendToEach<rpc::GlobalInfo>(QString(winner->playerData.NamePlayer + announcement));
    table_.view.hud.sounds.OnSideShowWinSound();
    loser->send<rpc::PackPlayerByServer>();
    return loser;
}

void Showdown::askForSideShow(PlayerManager& requester, PlayerManager& receiver) {
    const PlayerData& asking = requester.playerData;
    const PlayerData& asked = receiver.playerData;
    ManagerInfo& round = table_.managerInfo;
    round.isSideShowReceiver = true;
    round.playerIdRecievedSideShow = receiver.viewId;
    round.playerIdRecievedSideShowName = asked.NamePlayer;
    round.playerIdRecievedSideShowDeviceId = asked._DeviceID;
    // Drops what was still scheduled for this turn, so that it does not run while the receiver is
    // deciding.
    table_.agenda.clear();
    table_.seats.sendToEach<rpc::GlobalInfo>(
        QString(asking.NamePlayer + " requested side show with " + asked.NamePlayer));
    receiver.send<rpc::StartSideShow>(asking.NamePlayer, asking._DeviceID);
    table_.view.countdown.StartTimer(sideShowSeconds);
}

void Showdown::AcceptSideShow() {
    ManagerInfo& round = table_.managerInfo;
    // The text needs the receiver's name, which is cleared a few lines below.
    table_.seats.sendToEach<rpc::GlobalInfo>(
        QString(round.playerIdRecievedSideShowName + " accept side show"));
    // The receiver's user id stays until the hands are compared: it marks that this is still to be done.
    round.isSideShowReceiver = round.isCurrentSideShow = round.isCurrentSentSideShow = false;
    round.playerIdRecievedSideShow = 0;
    round.playerIdRecievedSideShowName.clear();
    runAcceptedSideShow();
    table_.broadcast();
}

void Showdown::runAcceptedSideShow() {
    // Looked up by user id, the one detail of the receiver that AcceptSideShow() leaves in the
    // round state. The result is null if that seat has left, which the coroutine allows for.
    const Seat receiver = table_.seats.withUserId(table_.managerInfo.playerIdRecievedSideShowDeviceId);
    table_.agenda.run(AcceptShowCorotine(table_.turns.holder(), receiver));
}

Routine Showdown::AcceptShowCorotine(Seat requester, Seat receiver) {
    // If either seat is gone, the comparison is skipped, but the steps after this block still run,
    // so the side show does not stay open.
    if (requester && receiver) {
        // Both hands are about to be shown to the other side, so a seat that was still playing
        // blind counts as seen from here on.
        for (const Seat& seat : {receiver, requester}) {
            if (!seat->playerData.IsSeenCard)
                seat->send<rpc::SetSeenCardTrue>();
        }
        receiver->send<rpc::ShowCardsOpponet>(requester->playerData.NamePlayer);
        requester->send<rpc::ShowCardsOpponet>(receiver->playerData.NamePlayer);
        co_await seconds(1);
        compare(requester, receiver, " win side show");
    }
    table_.managerInfo.playerIdRecievedSideShowDeviceId.clear();
    table_.betting.PackPlayerFromClient();
}

void Showdown::DeclineSideShow() {
    // Built before NextPlayerStep(), which clears the name along with the rest of the turn. That
    // call also ends in a broadcast, by way of the next turn or the end of the hand, so none
    // follows here.
    const QString text = table_.managerInfo.playerIdRecievedSideShowName + " rejected side show";
    table_.seats.sendToEach<rpc::GlobalInfo>(text);
    table_.turns.NextPlayerStep();
}

void Showdown::MasterDeclineSideShow() {
    const QString text = table_.managerInfo.playerIdRecievedSideShowName + " rejected side show";
    table_.seats.sendToEach<rpc::PanelOff>(text);
    table_.turns.NextPlayerStep();
}

void Showdown::runPotLimit() {
    table_.agenda.run(RisePotLimit());
}

Routine Showdown::RisePotLimit() {
    table_.seats.sendToEach<rpc::GlobalInfo>(QString(" Pot limit"));
    // The list is fixed before the first wait. hands is filled in the same order, so the index
    // from decideWinner() fits contenders even if the seats at the table change meanwhile. With
    // three contenders the hands are shown at 0, 1 and 2 seconds, and the winner is settled at 4.
    const QList<Seat> contenders = table_.seats.inHand();
    QList<Hand> hands;
    for (const Seat& seat : contenders) {
        hands.append(seat->playerData.currentCards);
        seat->send<rpc::ShowCardForAll>();
        co_await seconds(1);
    }
    co_await seconds(1);
    table_.settlement.PlayerWinGame(*contenders[CardCombination::decideWinner(hands)]);
}

} // namespace zorvik
