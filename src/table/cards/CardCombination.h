#pragma once

#include "table/cards/CardData.h"

namespace zorvik {

enum class eCombination { Empty, HighCard, Pair, Color, Sequence, PureSequence, Trail };

QString combinationName(eCombination combination);

/// Ranks and compares sorted three-card hands. Every table kind ranks alike.
namespace CardCombination {

/// Lowest rank first; equal ranks keep their order, and a joker ends up last.
Hand sorted(Hand cards);
eCombination GetCombinationFromCard(const Hand& cards);
int GetHighCard(const Hand& cards);
int GetTotalCard(const Hand& cards);
/// True only when the first hand is strictly better, so the second hand wins a tie.
bool CompareCards(const Hand& first, const Hand& second);
/// Index of the best hand; ties go to the later one. A seat that takes no part is an empty hand.
qsizetype decideWinner(const QList<Hand>& hands);
/// The coarser scan (combination, highest card, total) for when no or more than five hands share the lead.
qsizetype FindWinnerFromAll(const QList<Hand>& hands);

} // namespace CardCombination
} // namespace zorvik
