#pragma once

#include "table/cards/CardData.h"

#include <QStringList>

#include <array>
#include <map>

namespace zorvik::sim {

/// How often each card reached each chair over a whole run: from a fresh, shuffled deck every card comes to
/// every chair about equally often.
class DeckStats {
public:
    void dealt(const QString& chair, const Hand& cards);
    /// One line for each chair whose counts a fair deal gives with a chance below one in a million.
    QStringList unfair() const;

private:
    struct Chair {
        std::array<int, 52> counts{};
        int hands = 0;
    };
    std::map<QString, Chair> chairs_;
};

} // namespace zorvik::sim
