#pragma once

#include "table/cards/CardCombination.h"

#include <optional>

namespace zorvik {

class Random;

/// All that a computer player decides on: what a person in its chair would know. It holds no card of any
/// other seat, and does not say who the opponents are.
struct BotView {
    struct OwnHand {
        Hand cards;
        /// The number of turns that the hand is worth; see `drawPlan`.
        int plan = 0;
    };

    /// Empty until it has looked.
    std::optional<OwnHand> hand;
    /// Turns it has had in this hand, the current one included.
    int step = 0;
    double money = 0;
    double stake = 0;
    int opponents = 0;
    /// The previous seat in the hand has seen its cards.
    bool previousHasSeen = false;
};

enum class BotMove { Chaal, Pack, SideShow };

struct BotTurn {
    bool raises = false;
    BotMove move = BotMove::Pack;
    bool operator==(const BotTurn&) const = default;
};

int drawPlan(const Hand& cards, Random& random);
/// Whether the cards would more likely than not beat that many random hands.
bool isLikelyBest(const Hand& cards, int opponents);

bool wantsToLook(const BotView& view, Random& random);
BotTurn decideTurn(const BotView& view, Random& random);
bool acceptsSideShow(const BotView& view, Random& random);

} // namespace zorvik
