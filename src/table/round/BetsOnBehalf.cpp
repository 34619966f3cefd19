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
        return post(seat.bets.seen());
    departed_ += seat.bets.seen();
    departed_.remove(0, std::max<qsizetype>(departed_.size() - mostKept, 0));
}

void BetsOnBehalf::tookOver() {
    QList<NextBit> owed = std::exchange(departed_, {});
    for (const Seat& seat : table_.seats.objects()) {
        if (seat->playerData.IsBot)
            owed += seat->bets.seen();
    }
    post(owed);
}

void BetsOnBehalf::post(const QList<NextBit>& bets) {
    if (bets.isEmpty())
        return;
    table_.onceHeard([&api = table_.session.table, bets] {
        for (const NextBit& bet : bets)
            api.postSeatBet(bet);
    });
}

} // namespace zorvik
