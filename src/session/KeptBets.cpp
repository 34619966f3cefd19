#include "session/KeptBets.h"

#include "platform/engine/Json.h"
#include "platform/storage/Journal.h"
#include "session/TableApi.h"

#include <algorithm>
#include <ranges>

namespace zorvik {

bool keepLastRounds(QList<NextBit>& bets, int rounds) {
    QStringList latest;
    for (const NextBit& bet : std::as_const(bets) | std::views::reverse) {
        if (!latest.contains(bet.NewGeneratedId))
            latest.append(bet.NewGeneratedId);
    }
    return bets.removeIf([&](const NextBit& bet) { return latest.indexOf(bet.NewGeneratedId) >= rounds; }) >
           0;
}

KeptBets::KeptBets(Journal& journal, TableApi& table) : journal_(journal), table_(table) {
    const QList<QByteArray> lines = journal_.lines();
    for (const QByteArray& line : lines) {
        if (const auto bet = json::read<NextBit>(line))
            kept_.append(*bet);
    }
    // A line that cannot be read would stay for ever.
    if (kept_.size() < lines.size())
        save();
    postAll();
}

void KeptBets::keep(const NextBit& bet) {
    if (std::ranges::find(kept_, bet.EventID, &NextBit::EventID) != kept_.end())
        return;
    kept_.append(bet);
    if (keepLastRounds(kept_, rounds))
        save();
    else
        journal_.append(json::write(bet));
}

void KeptBets::post(const QList<NextBit>& bets) {
    qsizetype posted = 0;
    for (const NextBit& bet : bets) {
        table_.postSeatBet(bet);
        posted += kept_.removeIf([&](const NextBit& each) { return each.EventID == bet.EventID; });
    }
    if (posted > 0)
        save();
}

void KeptBets::postAll() {
    const QList<NextBit> all = kept_;
    post(all);
}

void KeptBets::save() {
    QList<QByteArray> lines;
    for (const NextBit& bet : std::as_const(kept_))
        lines.append(json::write(bet));
    journal_.rewrite(lines);
}

} // namespace zorvik
