/*
 * Closes a hand on the master and prepares the next. A win and a lost pot both go through
 * clearRound(), which empties the round state, and then prepareNextHand(), which starts a
 * countdown or waits for a second seat and ends with the broadcast.
 */
#include "table/round/Settlement.h"

#include "platform/engine/Format.h"
#include "table/protocol/Amounts.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {

void Settlement::endHand() {
    if (const QList<Seat> inHand = table_.seats.inHand(); inHand.size() == 1)
        return PlayerWinGame(*inHand.first());

    // A copy, because ResetGame() sets the pot to 0 and changes either GameRoom_2 or the round id.
    // The report goes out later and must still name the hand that has ended.
    const ManagerInfo hand = table_.managerInfo;
    ResetGame();
    if (!isCashTable(table_.typeTable))
        return;
    table_.onceHeard([&api = table_.session.table, hand, room = table_.rooms.room().name] {
        api.CallUpdateAmount2(0, room, "-", "Worst_" + general(hand.totalPot), "P",
                              QString::number(hand.GameRoom_2), hand.CurrentRoomID);
    });
}

void Settlement::PlayerWinGame(PlayerManager& winner) {
    ManagerInfo& round = table_.managerInfo;
    showOutofLimitPopUp = false;
    table_.view.hud.sounds.OnSettlement();
    // Has to come before clearRound(), which sets totalPot to 0.
    winner.send<rpc::WinHand>(round.totalPot);
    clearRound();
    table_.botSeating.GetBotFromServer = false;
    table_.view.localPlayer.leave.OnOpenWithdrawGamePanel();
    const bool goesOn = table_.seats.count() >= 2;
    if (goesOn) {
        round.currentBotHand += 1;
        table_.botSeating.thinOut(winner);
        showOutofLimitPopUp = table_.isOutOfLimit(table_.session.save.GetCurrentMoney());
        SetFirstPlayerStepByCurrentStepId();
    }
    prepareNextHand(goesOn);
}

void Settlement::ResetGame() {
    // After a hand without a winner the order starts from the first seat again, whereas a win
    // moves it on by one.
    table_.managerInfo.WhichPlayerChanceState = table_.managerInfo.currentPlayerStep = 0;
    clearRound();
    prepareNextHand(table_.seats.count() >= 2);
}

void Settlement::clearRound() {
    ManagerInfo& round = table_.managerInfo;
    table_.turns.clear();
    round.totalPot = 0;
    round.isGivingBoot = 0;
    round.isGivingCards = round.isNextGameTimer = false;
    table_.view.localPlayer.SetActiveHomeButton(true);
    for (const Seat& seat : table_.seats.players()) {
        seat->send<rpc::SetTotal>(0.0);
        seat->send<rpc::StopStep>();
    }
}

void Settlement::prepareNextHand(bool goesOn) {
    table_.managerInfo.isStartedGame = goesOn;
    if (goesOn) {
        // The round id stays the same while hands follow each other, so this number is what tells
        // them apart in backend reports.
        table_.managerInfo.GameRoom_2 += 1;
        table_.dealer.startCountdown();
    } else {
        // The next hand will start without a countdown, and must not share this hand's id.
        table_.newRoundId();
    }
    table_.seating.UpdateRoomStatus();
    table_.broadcast();
}

void Settlement::SetFirstPlayerStepByCurrentStepId() {
    ManagerInfo& round = table_.managerInfo;
    // With 4 seats, 2 is followed by 3, and 3 by 0. An index left too high because seats have gone
    // also falls back to 0.
    const int next = round.WhichPlayerChanceState + 1;
    round.currentPlayerStep = round.WhichPlayerChanceState = next < table_.seats.count() ? next : 0;
}

} // namespace zorvik
