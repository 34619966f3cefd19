/*
 * Fills the deck for a table kind and deals from it, each draw shortening currentDeck, with
 * drawForSeat laying the joker rules over GetRandomCard.
 */
#include "table/cards/DeckManager.h"

#include "platform/engine/Random.h"

namespace zorvik {
namespace {

constexpr int lowestRoyalRank = 10;

bool isWild(const CardData& card) {
    return card.rankCard == 4 || card.rankCard == 7 || card.rankCard == 13;
}

} // namespace

void DeckManager::NewDeck(eTable tableMode) {
    currentDeck.clear();
    for (eCardSuit suit : {eCardSuit::Clubs, eCardSuit::Diamonds, eCardSuit::Hearts, eCardSuit::Spade}) {
        for (int rank = tableMode == eTable::Royal ? lowestRoyalRank : lowestRank; rank <= aceRank; ++rank)
            currentDeck.append(makeCard(suit, rank));
    }
}

void DeckManager::remove(const Hand& held) {
    // A held joker takes out the card it was drawn as, since only the original fields are
    // compared.
    for (const CardData& card : held)
        currentDeck.removeIf([&](const CardData& other) { return isSameDrawnCard(card, other); });
}

CardData DeckManager::GetRandomCard() {
    return currentDeck.takeAt(random_.rangeInclusive(0, int(currentDeck.size()) - 1));
}

CardData DeckManager::drawForSeat(eTable kind, int round, CardData& setAside) {
    const bool isLast = round == cardsInHand - 1;
    if (kind != eTable::Ak47)
        return kind == eTable::Joker && isLast ? asJoker(GetRandomCard()) : GetRandomCard();

    CardData card = isLast && !isEmptyCard(setAside) ? setAside : GetRandomCard();
    if (isLast)
        return isWild(card) ? asJoker(card) : card;
    // If a 7 is drawn and then a 9, the 9 is dealt now and the 7 waits in setAside for round 2,
    // where it turns joker.
    while (isWild(card))
        setAside = std::exchange(card, GetRandomCard());
    return card;
}

} // namespace zorvik
