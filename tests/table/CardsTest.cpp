/*
 * Checks the card rules and the deck by themselves, with no table or clients running. The hand
 * tests classify hands, compare them and pick a winner among seats, partly over each possible
 * three-card hand. The deck tests deal again and again from a seeded generator and look at what
 * was drawn and what stays in the deck. NewDeck starts each deal, and draws then take cards out of
 * currentDeck.
 */
#include "table/cards/DeckManager.h"
#include "tests/tablekit/TableFixture.h"

#include <set>

namespace zorvik::test {
namespace {

using namespace CardCombination;
using enum eCombination;

// The indices rise, a < b < c, so each set of three cards comes up once whatever its order: 52 *
// 51 * 50 / 6 = 22100 hands, the sum of the six published counts.
QList<Hand> allHands() {
    SeededRandom random(1);
    DeckManager deck(random);
    deck.NewDeck();
    const QList<CardData>& cards = deck.currentDeck;
    QList<Hand> hands;
    for (int a = 0; a < cards.size(); ++a)
        for (int b = a + 1; b < cards.size(); ++b)
            for (int c = b + 1; c < cards.size(); ++c)
                hands.append(sorted({cards[a], cards[b], cards[c]}));
    return hands;
}

TEST(Cards, AllHandsFallIntoThePublishedCountsAnd741Strengths) {
    std::map<eCombination, int> counts;
    // Ordered by CompareCards, the set drops a hand that neither beats nor loses to one already in
    // it, so its size counts distinct strengths rather than hands.
    std::set<Hand, decltype(&CompareCards)> strengths(CompareCards);
    for (const Hand& hand : allHands()) {
        ++counts[GetCombinationFromCard(hand)];
        strengths.insert(hand);
    }
    const std::map<eCombination, int> published{{Trail, 52},   {PureSequence, 48}, {Sequence, 720},
                                                {Color, 1096}, {Pair, 3744},       {HighCard, 16440}};
    EXPECT_EQ(counts, published);
    EXPECT_EQ(strengths.size(), 741u);
}

TEST(Cards, RunsAndJokerHandsRank) {
    // An ace runs below 2 3 but doesn't link king to 2. A joker doesn't fill a gap in the middle:
    // 5c 7c * is only a Color.
    const std::pair<const char*, eCombination> cases[] = {
        {"2c 3h As", Sequence},    {"2c Kh As", HighCard}, {"7s 7h *", Trail},
        {"5s 6s *", PureSequence}, {"5s 6h *", Sequence},  {"3d Ad *", PureSequence},
        {"2c Ah *", Pair},         {"5c 7c *", Color},     {"5c 7h *", Pair}};
    for (const auto& [cards, combination] : cases)
        EXPECT_EQ(GetCombinationFromCard(handOf(cards)), combination) << cards;
}

TEST(Cards, HandsOrderFromBestToWorst) {
    const QStringList ladder{"9c 9d 9h", "5c 5d *",  "8c 8d 8h", "2s 3s 4s", "2c 3h *",   "Qc Kd Ah",
                             "2c 3d Ah", "Jc Qd Kh", "2h 9h Ah", "2h 8h Ah", "2c 6d 6h",  "5c 5d 9h",
                             "4c 5d 5h", "3c 5d 5h", "3c Jd Ah", "2c Jd Ah", "9c 10d Ah", "10c Jd Kh"};
    // With i == j a hand meets itself and must not beat itself, the strict order that a std::set
    // sorted by CompareCards relies on.
    for (int i = 0; i < ladder.size(); ++i)
        for (int j = 0; j < ladder.size(); ++j)
            EXPECT_EQ(CompareCards(handOf(ladder[i]), handOf(ladder[j])), i < j) << i << " against " << j;
}

TEST(Cards, TheLastOfEqualBestHandsWinsAndAbsentSeatsNever) {
    // Seats 0 and 2 both hold a pair of fours with a nine, and the later index wins. With nobody
    // present the result is 0, the same as a win for seat 0.
    EXPECT_EQ(decideWinner({handOf("4c 4d 9h"), {}, handOf("4h 4s 9c"), handOf("Ac Kd 9s"), {}}), 2);
    EXPECT_EQ(decideWinner({{}, {}}), 0);
}

TEST(Deck, DrawsEveryCardOnceAndEachAboutEquallyOften) {
    SeededRandom random(2);
    DeckManager deck(random);
    std::map<std::pair<eCardSuit, int>, int> drawnFirst;
    for (int deal = 0; deal < 5200; ++deal) {
        deck.NewDeck();
        const CardData card = deck.GetRandomCard();
        ++drawnFirst[{card.suitCard, card.rankCard}];
        ASSERT_EQ(std::ranges::count_if(deck.currentDeck, std::bind_front(isSameDrawnCard, card)), 0);
    }
    // The loop below sees only cards that came up at least once, so a card never drawn has to be
    // caught here. 5200 deals over 52 cards average 100 each.
    EXPECT_EQ(drawnFirst.size(), 52u);
    for (const auto& [card, times] : drawnFirst)
        EXPECT_NEAR(times, 100, 45);
    deck.NewDeck(eTable::Royal);
    EXPECT_EQ(deck.currentDeck.size(), 20);
}

TEST(Deck, JokersComeThirdAndKeepTheDrawnCard) {
    SeededRandom random(3);
    DeckManager deck(random);
    const auto isWild = [](int rank) { return rank == 4 || rank == 7 || rank == 13; };
    for (int deal = 0; deal < 300; ++deal) {
        deck.NewDeck();
        CardData aside;
        for (int round : {0, 1})
            EXPECT_FALSE(isWild(deck.drawForSeat(eTable::Ak47, round, aside).rankCard));
        const CardData third = deck.drawForSeat(eTable::Ak47, 2, aside);
        // A wild rank drawn third becomes a joker, and originalRankCard still tells which card it
        // was.
        EXPECT_EQ(third.rankCard == jokerRank, isWild(third.originalRankCard));
        EXPECT_TRUE(isEmptyCard(aside) || isSameDrawnCard(aside, third));

        EXPECT_NE(deck.drawForSeat(eTable::Joker, 1, aside).rankCard, jokerRank);
        const CardData joker = deck.drawForSeat(eTable::Joker, 2, aside);
        EXPECT_TRUE(joker.suitCard == eCardSuit::Joker && isValid(joker));
    }
}

} // namespace
} // namespace zorvik::test
