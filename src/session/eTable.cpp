/*
 * Finds a table's wire name by using its enumeration number as an index, so the names must keep
 * the enumeration's order.
 */
#include "session/eTable.h"

#include <array>

namespace zorvik {

QString tableName(eTable kind) {
    static constexpr std::array names{"None",   "Standard", "Free",  "NoLimit",  "Joker",     "Private",
                                      "Muflis", "Ak47",     "Royal", "PotBlind", "AndarBahar"};
    // A negative value turns into a huge index, so one comparison covers both ends: 10 gives
    // "AndarBahar", 11 gives "11".
    const auto index = static_cast<std::size_t>(kind);
    return index < names.size() ? QString(names[index]) : QString::number(static_cast<int>(kind));
}

} // namespace zorvik
