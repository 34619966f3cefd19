#include "table/round/BetsOnBehalf.h"

#include "table/protocol/Amounts.h"
#include "table/round/ZeviVorudTable.h"

#include <algorithm>

namespace zorvik {

void BetsOnBehalf::seatGone(const PlayerManager& seat) {
    if (seat.playerData.IsBot) {
        // The master takes computer players away itself and posts their bets once the room has delivered
        // them, which it may not live to see: a successor posts what reached it.
        if (!table_.isMaster())
            table_.session.keptBets.keepDeparted(seat.bets.known());
        return;
    }
    if (table_.isMaster())
        return post(seat.bets);
    const ManagerInfo& round = table_.managerInfo;
    // A seat that goes before the hand's first stake here may yet be dealt in by a master that has not
    // heard it go, and its boot taken.
    const bool beforeHand = !seat.playerData.isInHand() && seat.isSeated() && round.totalPot == 0;
    if ((seat.playerData.isInHand() || beforeHand) && !seat.IsMine())
        leftTheHand_.append(
            {seat.playerData, round.CurrentRoomID, round.currentPlayerStepID == seat.viewId, beforeHand});
    table_.session.keptBets.keepDeparted(seat.bets.known());
    // Moved here by the master that this client just was: the new master may have seen the seat go first.
    postOnceDelivered(seat.bets.undelivered());
}

void BetsOnBehalf::tookOver() {
    table_.session.keptBets.postDeparted();
    for (const Seat& seat : table_.seats.objects()) {
        if (seat->playerData.IsBot)
            post(seat->bets);
    }
}

void BetsOnBehalf::stakeHeard(double potBefore) {
    stakeHeardAt_ = std::llround(potBefore * 100);
}

void BetsOnBehalf::potAnnounced(double pot) {
    const ManagerInfo& round = table_.managerInfo;
    const double potBefore = round.totalPot;
    leftTheHand_.removeIf([&](const Departure& gone) { return gone.round != round.CurrentRoomID; });
    const bool unheard = pot > potBefore && stakeHeardAt_ != std::llround(potBefore * 100);
    if (!unheard || !isCashTable(table_.typeTable) || table_.isMaster() || leftTheHand_.isEmpty())
        return;
    // Only a seat that went can have been sent a stake that nobody heard; of several, the one whose turn it
    // was. The master takes one such stake at most before it hears the seat go. A seat that went before
    // the hand began here is the one only when none went in the hand, and then the stake was its boot.
    const auto inHand = [](const Departure& gone) { return !gone.beforeHand; };
    const auto heldTurn = [](const Departure& gone) { return gone.heldTurn && !gone.beforeHand; };
    const qsizetype inTheHand = std::ranges::count_if(leftTheHand_, inHand);
    qsizetype whose = -1;
    if (inTheHand == 1)
        whose = std::ranges::find_if(leftTheHand_, inHand) - leftTheHand_.begin();
    else if (inTheHand > 1 && std::ranges::count_if(leftTheHand_, heldTurn) == 1)
        whose = std::ranges::find_if(leftTheHand_, heldTurn) - leftTheHand_.begin();
    else if (inTheHand == 0 && leftTheHand_.size() == 1)
        whose = 0;
    if (whose < 0)
        return;
    const Departure gone = leftTheHand_.takeAt(whose);
    const PlayerData& seat = gone.seat;
    const QString bidType = seat.currentBootPlayer == 0 || gone.beforeHand ? "Boot"
                            : seat.IsSeenCard                              ? "Chaal"
                                                                           : "Blind";
    const NextBit bet = NextBets::betOf(table_, seat, seat._DeviceID, wholePaise(pot - potBefore), "-",
                                        bidType, NextBets::stakeEvent(potBefore));
    table_.session.keptBets.keepDeparted({bet});
}

// What the room passed on of every other person's seat, gone or not, is in the session's keeping: the same
// posts that a start after a run that never got here makes.
void BetsOnBehalf::leaving() {
    table_.session.keptBets.postAll();
}

void BetsOnBehalf::post(const NextBets& bets) {
    postNow(bets.known());
    postOnceDelivered(bets.undelivered());
}

// What this client moved as the master is booked only once the others can hear of it.
void BetsOnBehalf::postOnceDelivered(const QList<NextBit>& bets) {
    if (!bets.isEmpty())
        table_.rooms.whenDelivered(table_.guard([this, bets] { postNow(bets); }));
}

// The room has passed these on, so they need not wait for this client's link, which may be gone.
void BetsOnBehalf::postNow(const QList<NextBit>& bets) {
    table_.session.keptBets.post(bets);
}

} // namespace zorvik
