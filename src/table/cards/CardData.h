#pragma once

#include "platform/engine/Json.h"

#include <QList>

namespace zorvik {

enum class eCardSuit { None, Clubs, Diamonds, Hearts, Spade, Joker };

inline constexpr int lowestRank = 2;
inline constexpr int aceRank = 14;
inline constexpr int jokerRank = 15;
inline constexpr int cardsInHand = 3;

/// One card. Default-made it is "no card"; behind a joker the original fields keep the card that was drawn.
struct CardData {
    ZORVIK_FIELDS((eCardSuit, suitCard), (int, rankCard), (bool, isClose), (int, originalRankCard),
                  (eCardSuit, originalSuitCard))
};

/// Three cards, sorted by rank (lowest first) once the third has arrived.
using Hand = QList<CardData>;

CardData makeCard(eCardSuit suit, int rank, bool close = true);
CardData asJoker(CardData drawn);
bool isEmptyCard(const CardData& card);
/// Whether both stand for the same card of the deck, joker or not.
bool isSameDrawnCard(const CardData& a, const CardData& b);
/// A card of the deck, a joker standing for one, or "no card".
bool isValid(const CardData& card);
/// "Clubs", "Diamonds", "Hearts", "Spade", "Joker" or "None".
QString suitName(eCardSuit suit);

} // namespace zorvik
