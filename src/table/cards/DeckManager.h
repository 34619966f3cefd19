#pragma once

#include "session/eTable.h"
#include "table/cards/CardData.h"

namespace zorvik {

class Random;

/// The deck being dealt from. It is never shuffled: every draw picks uniformly among the cards left.
class DeckManager {
public:
    explicit DeckManager(Random& random) : random_(random) {}

    QList<CardData> currentDeck;

    /// All 52 cards, or for a Royal table the 20 from the ten up.
    void NewDeck(eTable tableMode = eTable::None);
    /// Takes out cards that somebody already holds.
    void remove(const Hand& held);
    /// The deck must not be empty.
    CardData GetRandomCard();
    /// A seat's card of round 0, 1 or 2 under the joker rules. On an Ak47 table an early wild card is put
    /// into `setAside`, which the caller keeps for each seat, and comes back as the third card.
    CardData drawForSeat(eTable kind, int round, CardData& setAside);

private:
    Random& random_;
};

} // namespace zorvik
