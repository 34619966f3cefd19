#pragma once

#include "table/cards/CardData.h"

namespace zorvik::sim {

/// What a hand of three is, weakest first. The referee's own reading of the rules, so that a fault in the
/// table's ranking cannot hide itself.
enum class Category { HighCard = 1, Pair, Colour, Sequence, PureSequence, Trail };

/// In any order; a hand holds at most one joker.
Category categoryOf(Hand hand);
/// Strictly better: equal hands beat neither.
bool beats(Hand one, Hand other);

} // namespace zorvik::sim
