/*
 * Sorts a hand by rank, finds its category from the cards' positions, and compares two hands by
 * category first and by rank values only when the categories match.
 */
#include "tests/sim/Ranking.h"

#include <algorithm>

namespace zorvik::sim {
namespace {

bool isJoker(const CardData& card) {
    return card.suitCard == eCardSuit::Joker;
}

Hand ordered(Hand hand) {
    std::ranges::stable_sort(hand, {}, &CardData::rankCard);
    return hand;
}

/// Two ranks that a third card can join into a run: neighbours, or 3 and the ace.
bool joinable(int low, int high) {
    return high - low == 1 || (low == 3 && high == aceRank);
}

// Trail can be tested last although it is strongest: equal ranks are no neighbours, and within one
// deck they differ in suit.
Category withJoker(const CardData& a, const CardData& b) {
    const bool suited = a.suitCard == b.suitCard;
    if (joinable(a.rankCard, b.rankCard))
        return suited ? Category::PureSequence : Category::Sequence;
    if (suited)
        return Category::Colour;
    return a.rankCard == b.rankCard ? Category::Trail : Category::Pair;
}

/// The values that break a tie between hands of one category, most telling first.
std::vector<int> tieBreak(Category category, const Hand& hand) {
    const int low = hand[0].rankCard, middle = hand[1].rankCard, high = hand[2].rankCard;
    switch (category) {
    case Category::Trail: return {low + middle + high};
    // The middle card of a sorted hand is always in the pair: 5 5 9 gives {5, 9, 19} and 5 9 9
    // gives {9, 9, 23}, where the sum brings in the odd low card.
    case Category::Pair: return {middle, high, low + middle + high};
    // 2 3 A gives ace, 3, 2 and so loses to Q K A at the second value.
    default: return {high, middle, low};
    }
}

} // namespace

Category categoryOf(Hand hand) {
    hand = ordered(hand);
    // This relies on the joker's rank sorting above the ace, which leaves the two natural cards in
    // front.
    if (std::ranges::any_of(hand, isJoker))
        return withJoker(hand[0], hand[1]);
    const int low = hand[0].rankCard, middle = hand[1].rankCard, high = hand[2].rankCard;
    const bool suited = hand[0].suitCard == hand[1].suitCard && hand[1].suitCard == hand[2].suitCard;
    const bool run = (middle == low + 1 && high == low + 2) || (low == 2 && middle == 3 && high == aceRank);
    if (run)
        return suited ? Category::PureSequence : Category::Sequence;
    if (suited)
        return Category::Colour;
    if (low == high)
        return Category::Trail;
    return low == middle || middle == high ? Category::Pair : Category::HighCard;
}

bool beats(Hand one, Hand other) {
    one = ordered(one);
    other = ordered(other);
    const Category mine = categoryOf(one), theirs = categoryOf(other);
    if (mine != theirs)
        return mine > theirs;
    // The lists compare value by value, so identical ones give false both ways.
    return tieBreak(mine, one) > tieBreak(theirs, other);
}

} // namespace zorvik::sim
