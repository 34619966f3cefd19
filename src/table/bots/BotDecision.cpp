/*
 * Makes the choices of a computer player from its BotView and random draws alone, keeping no state
 * between calls except a table of hand strengths. drawPlan() turns a hand into a number of turns,
 * and decideTurn() later weighs that plan against the current turn and against isLikelyBest().
 * Hands must be sorted by rank, because the comparison in CardCombination goes by position.
 */
#include "table/bots/BotDecision.h"

#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>

namespace zorvik {
namespace {

using namespace CardCombination;

// Far above the other plans, which end at 29, and tested by equality as a mark, not counted down
// to.
constexpr int neverGiveUp = 100;
constexpr int jackRank = 11;
constexpr double usually = 0.6;

/// One hand of each strength, weakest first, with the share of all hands that it beats.
struct Strength {
    Hand example;
    double beats = 0;
};

QList<Strength> rankAllHands() {
    // Only the ranks matter, and whether the suits are all alike; this counts the ways to deal each.
    QList<std::pair<Hand, int>> kinds;
    for (int a = lowestRank; a <= aceRank; ++a) {
        for (int b = a; b <= aceRank; ++b) {
            for (int c = b; c <= aceRank; ++c) {
                const auto hand = [&](eCardSuit lastSuit) {
                    return Hand{makeCard(eCardSuit::Clubs, a), makeCard(eCardSuit::Clubs, b),
                                makeCard(lastSuit, c)};
                };
                const bool distinct = a != b && b != c;
                // Ways to choose suits: three different ranks have 4 * 4 * 4 = 64, of which 4 are
                // of one suit, leaving 60. A pair has 6 * 4 = 24 and three alike have 4.
                kinds.append({hand(eCardSuit::Hearts), distinct ? 60 : a == c ? 4 : 24});
                if (distinct)
                    kinds.append({hand(eCardSuit::Clubs), 4});
            }
        }
    }
    // The arguments are swapped to put the weakest first.
    std::ranges::sort(kinds, [](const auto& x, const auto& y) { return CompareCards(y.first, x.first); });
    QList<Strength> ladder;
    int weaker = 0;
    for (const auto& [hand, ways] : kinds) {
        // 22100 is the number of three-card hands in a pack of 52. The weakest kind, 2-3-5 in
        // mixed suits, beats 0; its 60 ways give the next, 2-4-5, a share of 60 / 22100, about
        // 0.0027.
        ladder.append({hand, weaker / 22100.0});
        weaker += ways;
    }
    return ladder;
}

double shareBeatenBy(const Hand& cards) {
    static const QList<Strength> ladder = rankAllHands();
    // Finds the first kind that the cards do not beat, normally their own, whose share counts all
    // weaker hands. This needs the ladder in ascending order. A hand above the whole ladder gets
    // 1.
    const auto first = std::ranges::partition_point(
        ladder, [&](const Strength& other) { return CompareCards(cards, other.example); });
    return first == ladder.end() ? 1 : first->beats;
}

/// The steps of a decision once the cards are known and the stake can be paid.
class Deliberation {
public:
    // view.hand must be set, and the view must outlive this object, which keeps references into
    // it. cards_ has to stay declared before isBest_, whose initialiser reads it.
    Deliberation(const BotView& view, Random& random)
        : view_(view), random_(random), cards_(view.hand->cards), plan_(view.hand->plan),
          isBest_(isLikelyBest(cards_, view.opponents)) {}

    BotTurn decide() {
        // The draw stands first so that it is made whatever the hand; swapping the operands would
        // shift all later draws.
        const bool raises = random_.chance(usually) && isBest_;
        return {raises, chooseMove()};
    }

private:
    BotMove chooseMove() {
        if (plan_ <= 0 && !isBest_)
            return view_.opponents == 1 ? BotMove::SideShow : BotMove::Pack;
        if (view_.stake >= view_.money)
            return BotMove::Pack;
        if (plan_ == neverGiveUp)
            return BotMove::Chaal;
        return view_.step < plan_ ? withinPlan() : pastPlan();
    }

    BotMove withinPlan() {
        // Plans up to 14 are played out in full. With a plan of 20, a hand that is not likely the
        // best plays on through turn 9, then from turn 10 packs six times in ten and otherwise
        // tries a side show.
        const double half = plan_ * 0.5;
        if (half <= 7 || half > view_.step || isBest_)
            return BotMove::Chaal;
        return random_.chance(usually) ? BotMove::Pack : sideShowMove();
    }

    BotMove pastPlan() {
        // The order of the checks matters. A pair with plan 10 asks for a side show at turns 10
        // and 12; at the other turns up to 44 it plays on if likely the best and else asks. From
        // turn 45 a hand that is not likely the best may also pack at random.
        const int step = view_.step;
        // Without a plan it only gets here on the hand that it takes for the best.
        const bool isHighCard = plan_ > 0 && GetCombinationFromCard(cards_) == eCombination::HighCard;
        if (step == plan_)
            return sideShowMove();
        if (isHighCard && GetHighCard(cards_) <= jackRank && step >= 5)
            return BotMove::Pack;
        if (step > 44 && !isBest_)
            return !random_.chance(usually) ? BotMove::Pack : sideShowMove();
        if (step > 44)
            return BotMove::Chaal;
        if (plan_ >= 1 && step == plan_ + 2)
            return sideShowMove();
        if (isHighCard)
            return BotMove::Pack;
        return isBest_ ? BotMove::Chaal : sideShowMove();
    }

    // A side show needs a previous seat that has seen its cards; without one the hand is given up.
    BotMove sideShowMove() const { return view_.previousHasSeen ? BotMove::SideShow : BotMove::Pack; }

    const BotView& view_;
    Random& random_;
    const Hand& cards_;
    const int plan_;
    const bool isBest_;
};

} // namespace

// Each result is at least 1, which leaves 0 in BotView for a hand without a plan. The ranges
// overlap, Pair reaching 14 and Color starting at 12.
int drawPlan(const Hand& cards, Random& random) {
    switch (GetCombinationFromCard(cards)) {
    case eCombination::Pair: return random.rangeInclusive(7, 14);
    case eCombination::Color: return random.rangeInclusive(12, 19);
    case eCombination::Sequence: return random.rangeInclusive(15, 21);
    case eCombination::PureSequence: return random.rangeInclusive(20, 29);
    case eCombination::Trail: return neverGiveUp;
    default:
        return GetHighCard(cards) <= jackRank ? random.rangeInclusive(1, 2) : random.rangeInclusive(3, 6);
    }
}

bool isLikelyBest(const Hand& cards, int opponents) {
    // Treats the opponents' hands as independent. A share of 0.8 passes against three, 0.8^3 =
    // 0.512, but not against four, 0.41. Without opponents the power is 1 and the answer is true.
    return std::pow(shareBeatenBy(cards), opponents) > 0.5;
}

bool wantsToLook(const BotView& view, Random& random) {
    // From the third turn on it looks for certain.
    return !view.hand && (random.chance(usually) || view.step > 2);
}

BotTurn decideTurn(const BotView& view, Random& random) {
    // A blind player never raises and plays on while its money covers the stake.
    if (!view.hand)
        return {false, view.money >= view.stake ? BotMove::Chaal : BotMove::Pack};
    return Deliberation(view, random).decide();
}

bool acceptsSideShow(const BotView& view, Random& random) {
    // Half of the draws accept regardless of the cards. Otherwise only a seen hand whose plan is
    // used up accepts, and never one marked neverGiveUp.
    const bool onAWhim = random.rangeInclusive(0, 9) >= 5;
    return onAWhim || (view.hand && view.hand->plan != neverGiveUp && view.step >= view.hand->plan);
}

} // namespace zorvik
