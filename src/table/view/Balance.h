#pragma once

#include "session/eTable.h"
#include "table/protocol/PlayerData.h"

namespace zorvik {

inline bool showsRupees(eTable kind) {
    return kind == eTable::Standard || kind == eTable::Private;
}

/// The balance that a chair shows.
inline double shownBalance(const PlayerData& player, eTable kind) {
    return kind == eTable::Free ? player.Chips : player.Money;
}

} // namespace zorvik
