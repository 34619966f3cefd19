/*
 * Classifies three-card hands, orders them and picks the winning one. Cards are read by position,
 * so hands have to be sorted by rank, with a joker, if there is one, in third place. strength()
 * turns a hand into a row of numbers that CompareCards() compares from the left, and
 * decideWinner() builds on that, leaving unclear cases to the coarser FindWinnerFromAll().
 */
#include "table/cards/CardCombination.h"

#include <algorithm>
#include <array>

namespace zorvik {
namespace {

constexpr int mostCandidates = 5;

eCombination combine(bool run, bool flush, eCombination otherwise) {
    // Runs and suits go before sets. Beside a joker, the 5 and 9 of clubs therefore make Color,
    // while the 5 of clubs and 9 of hearts make a Pair.
    if (run)
        return flush ? eCombination::PureSequence : eCombination::Sequence;
    return flush ? eCombination::Color : otherwise;
}

// The joker itself is not passed in; its help is built into the results, so the weakest outcome is
// a Pair and two equal ranks make a Trail.
eCombination withJoker(const CardData& a, const CardData& b) {
    const auto [low, high] = std::minmax(a.rankCard, b.rankCard);
    const bool run = high - low == 1 || (low == 3 && high == aceRank);
    return combine(run, a.suitCard == b.suitCard, low == high ? eCombination::Trail : eCombination::Pair);
}

eCombination withoutJoker(const CardData& a, const CardData& b, const CardData& c) {
    // The second case is ace, 2, 3, where sorting puts the ace last.
    const auto rises = [](int x, int y, int z) {
        return (y == x + 1 && z == x + 2) || (x == 2 && y == 3 && z == aceRank);
    };
    const bool run = rises(a.rankCard, b.rankCard, c.rankCard) || rises(c.rankCard, b.rankCard, a.rankCard);
    // Can only be 0, 1 or 3, since two equal pairs imply the third.
    const int matches = (a.rankCard == b.rankCard) + (b.rankCard == c.rankCard) + (a.rankCard == c.rankCard);
    const auto sets = matches == 3   ? eCombination::Trail
                      : matches == 1 ? eCombination::Pair
                                     : eCombination::HighCard;
    return combine(run, a.suitCard == b.suitCard && b.suitCard == c.suitCard, sets);
}

/// What is compared, most significant first.
std::array<int, 4> strength(const Hand& cards) {
    using namespace CardCombination;
    // Unused places are 0 and equal for hands of the same combination, so they do not affect the
    // order.
    const eCombination combination = GetCombinationFromCard(cards);
    const int rank = static_cast<int>(combination);
    switch (combination) {
    case eCombination::Empty: return {rank, GetHighCard(cards), GetTotalCard(cards)};
    // In a sorted hand the middle card belongs to the pair, as in 5-5-9 and 5-9-9. The total
    // settles the odd card: 5-9-9 with 23 beats 4-9-9 with 22.
    case eCombination::Pair: return {rank, cards[1].rankCard, GetHighCard(cards), GetTotalCard(cards)};
    case eCombination::Trail: return {rank, GetTotalCard(cards)};
    // Compared from the top card down, so ace, 2, 3 counts as ace-high and ranks above jack,
    // queen, king.
    default: return {rank, GetHighCard(cards), cards[1].rankCard, cards[0].rankCard};
    }
}

} // namespace

QString combinationName(eCombination combination) {
    // The texts must follow the order of eCombination; at() throws for a value beyond them.
    static constexpr std::array names{"Empty",    "HighCard",     "Pair", "Color",
                                      "Sequence", "PureSequence", "Trail"};
    return names.at(static_cast<size_t>(combination));
}

namespace CardCombination {

Hand sorted(Hand cards) {
    std::ranges::stable_sort(cards, {}, &CardData::rankCard);
    return cards;
}

eCombination GetCombinationFromCard(const Hand& cards) {
    // Incomplete hands end here, before the fixed positions below are read.
    if (cards.size() < cardsInHand)
        return eCombination::Empty;
    if (std::ranges::count(cards, eCardSuit::Joker, &CardData::suitCard) > 0)
        return withJoker(cards[0], cards[1]);
    return withoutJoker(cards[0], cards[1], cards[2]);
}

int GetHighCard(const Hand& cards) {
    return cards.isEmpty() ? 0 : std::ranges::max(cards, {}, &CardData::rankCard).rankCard;
}

int GetTotalCard(const Hand& cards) {
    int total = 0;
    for (const CardData& card : cards)
        total += card.rankCard;
    return total;
}

bool CompareCards(const Hand& first, const Hand& second) {
    // Strict, so two equal hands do not beat each other either way; sorting with it depends on
    // that.
    return strength(first) > strength(second);
}

qsizetype decideWinner(const QList<Hand>& hands) {
    // The exact comparison is used only if some hand is complete and at most five share the best
    // combination.
    eCombination best = eCombination::Empty;
    for (const Hand& hand : hands)
        best = std::max(best, GetCombinationFromCard(hand));
    if (best == eCombination::Empty ||
        std::ranges::count(hands, best, GetCombinationFromCard) > mostCandidates)
        return FindWinnerFromAll(hands);

    qsizetype winner = 0;
    for (qsizetype i = 1; i < hands.size(); ++i) {
        // On a tie the later hand takes over, since neither beats the other.
        if (!CompareCards(hands[winner], hands[i]))
            winner = i;
    }
    return winner;
}

qsizetype FindWinnerFromAll(const QList<Hand>& hands) {
    const auto coarse = [](const Hand& hand) {
        return std::tuple(GetCombinationFromCard(hand), GetHighCard(hand), GetTotalCard(hand));
    };
    // max_element() returns the first of equal hands. For an empty list the result is 0, which is
    // then no valid index.
    return std::ranges::max_element(hands, {}, coarse) - hands.begin();
}

} // namespace CardCombination
} // namespace zorvik
