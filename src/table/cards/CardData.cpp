/*
 * Makes cards, turns them into jokers and checks them; a card carries the suit and rank it plays
 * as beside those it was drawn with, and only the first pair changes for a joker.
 */
#include "table/cards/CardData.h"

namespace zorvik {
namespace {

bool isInDeck(eCardSuit suit, int rank) {
    return suit >= eCardSuit::Clubs && suit <= eCardSuit::Spade && rank >= lowestRank && rank <= aceRank;
}

} // namespace

CardData makeCard(eCardSuit suit, int rank, bool close) {
    return {.suitCard = suit,
            .rankCard = rank,
            .isClose = close,
            .originalRankCard = rank,
            .originalSuitCard = suit};
}

// A seven of Hearts becomes suit Joker, rank 15, with Hearts and 7 left in the original fields for
// isSameDrawnCard to compare.
CardData asJoker(CardData drawn) {
    drawn.suitCard = eCardSuit::Joker;
    drawn.rankCard = jokerRank;
    return drawn;
}

bool isEmptyCard(const CardData& card) {
    return card.suitCard == eCardSuit::None && card.rankCard == 0;
}

bool isSameDrawnCard(const CardData& a, const CardData& b) {
    return a.originalSuitCard == b.originalSuitCard && a.originalRankCard == b.originalRankCard;
}

bool isValid(const CardData& card) {
    // Tested first because "no card" has the suit None, which isInDeck refuses.
    if (isEmptyCard(card))
        return true;
    const bool joker = card.suitCard == eCardSuit::Joker && card.rankCard == jokerRank;
    return (joker || isInDeck(card.suitCard, card.rankCard)) &&
           isInDeck(card.originalSuitCard, card.originalRankCard);
}

QString suitName(eCardSuit suit) {
    switch (suit) {
    case eCardSuit::Clubs: return "Clubs";
    case eCardSuit::Diamonds: return "Diamonds";
    case eCardSuit::Hearts: return "Hearts";
    case eCardSuit::Spade: return "Spade";
    case eCardSuit::Joker: return "Joker";
    case eCardSuit::None: break;
    }
    return "None";
}

} // namespace zorvik
