/*
 * Names the picture of a card and takes one slot from hidden to a closed card in flight, a landed
 * card or an open one. Both set() and clear() begin with stopAll(), so that a landing or a joker
 * change still pending for the former card does not touch the next one.
 */
#include "table/view/CardSlot.h"

#include "table/cards/CardData.h"

namespace zorvik {

namespace {

constexpr auto back = "Back";

QString pictureOf(eCardSuit suit, int rank) {
    return suitName(suit) + QString::number(rank);
}

} // namespace

QString cardPicture(const CardData& card) {
    return isEmptyCard(card) ? back : pictureOf(card.suitCard, card.rankCard);
}

void CardSlot::set(const CardData& card, bool staticCard) {
    stopAll();
    faceUp = !card.isClose && !isEmptyCard(card);
    if (!faceUp) {
        picture = back;
        // A static closed card, like an empty one, gets the back alone; whether it is shown stays
        // as it was until land().
        if (card.isClose && !staticCard) {
            after(flightSeconds, [this] { land(); });
            emit dealt(flightSeconds);
        }
        return;
    }
    shown = true;
    if (card.suitCard != eCardSuit::Joker || card.originalSuitCard == eCardSuit::Joker) {
        picture = cardPicture(card);
        return;
    }
    // A card that became a joker shows its original face for a second before the joker's picture
    // replaces it.
    picture = pictureOf(card.originalSuitCard, card.originalRankCard);
    after(1, [this, joker = cardPicture(card)] { picture = joker; });
}

void CardSlot::land() {
    shown = true;
}

void CardSlot::clear() {
    stopAll();
    shown = false;
    faceUp = false;
    picture = back;
}

} // namespace zorvik
