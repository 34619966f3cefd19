#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"

namespace zorvik {

struct CardData;

/// The name of a card's picture in assets/cards, such as "Hearts14".
QString cardPicture(const CardData& card);

/// One of the three places for a card in front of a chair.
class CardSlot : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr double flightSeconds = 0.1;

    CardSlot(Scheduler& scheduler, QObject* chair) : Component(scheduler, chair) {}

    /// A closed card flies in from the deck unless it is `staticCard`; an open one is turned up in place.
    void set(const CardData& card, bool staticCard);
    void land();
    void clear();

    ZORVIK_VALUE(QString, picture, "Back")
    ZORVIK_VALUE(bool, shown)
    ZORVIK_VALUE(bool, faceUp)

signals:
    void dealt(double seconds);
};

} // namespace zorvik
