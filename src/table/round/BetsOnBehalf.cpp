#include "table/round/BetsOnBehalf.h"

#include "table/round/ZeviVorudTable.h"

namespace zorvik {
namespace {

/// Enough for the rounds that each seat remembers, from every seat of a table.
constexpr qsizetype mostKept = 5 * 16 * NextBets::roundsRemembered;

} // namespace

void BetsOnBehalf::seatGone(const PlayerManager& seat) {
    // The master takes computer players away itself, and has posted their bets.
    if (seat.playerData.IsBot)
        return;
    if (table_.isMaster())
        return post(seat.bets);
    departed_ += seat.bets.known();
    departed_.remove(0, std::max<qsizetype>(departed_.size() - mostKept, 0));
    // Moved here by the master that this client just was: the new master may have seen the seat go first.
    postOnceDelivered(seat.bets.undelivered());
    keep();
}

void BetsOnBehalf::tookOver() {
    postNow(std::exchange(departed_, {}));
    for (const Seat& seat : table_.seats.objects()) {
        if (seat->playerData.IsBot)
            post(seat->bets);
    }
    keep();
}

void BetsOnBehalf::leaving() {
    postNow(std::exchange(departed_, {}));
    for (const Seat& seat : table_.seats.objects()) {
        if (!seat->playerData.IsBot && !seat->IsMine())
            postNow(seat->bets.known());
    }
    table_.session.table.holdSeatBets({});
}

void BetsOnBehalf::keep() {
    QList<NextBit> bets = departed_;
    for (const Seat& seat : table_.seats.objects()) {
        if (!seat->playerData.IsBot && !seat->IsMine())
            bets += seat->bets.known();
    }
    table_.session.table.holdSeatBets(bets);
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
    for (const NextBit& bet : bets)
        table_.session.table.postSeatBet(bet);
}

} // namespace zorvik
