#include "tests/sim/DeckStats.h"

#include <cmath>

namespace zorvik::sim {
namespace {

/// The normal deviate that one in a million exceeds.
constexpr double tail = 4.7534;

/// Where the chi-square statistic of that many degrees of freedom is exceeded with the chance of `tail`
/// (Wilson and Hilferty's approximation).
double bound(int freedom) {
    const double k = freedom, spread = 2 / (9 * k);
    return k * std::pow(1 - spread + tail * std::sqrt(spread), 3);
}

int indexOf(const CardData& card) {
    return (int(card.originalSuitCard) - 1) * 13 + card.originalRankCard - lowestRank;
}

} // namespace

void DeckStats::dealt(const QString& chair, const Hand& cards) {
    Chair& counted = chairs_[chair];
    ++counted.hands;
    for (const CardData& card : cards) {
        if (const int index = indexOf(card); index >= 0 && index < 52)
            ++counted.counts[index];
    }
}

QStringList DeckStats::unfair() const {
    QStringList found;
    for (const auto& [name, chair] : chairs_) {
        const double expected = double(cardsInHand * chair.hands) / 52;
        // Too few hands for the statistic to mean anything.
        if (expected < 5)
            continue;
        double statistic = 0;
        for (const int count : chair.counts)
            statistic += (count - expected) * (count - expected) / expected;
        if (statistic > bound(51))
            found.append(
                QString("the cards of %1 are not drawn fairly: chi-square %2 over %3 hands, above %4")
                    .arg(name)
                    .arg(statistic, 0, 'f', 1)
                    .arg(chair.hands)
                    .arg(bound(51), 0, 'f', 1));
    }
    return found;
}

} // namespace zorvik::sim
