#pragma once

#include "session/eTable.h"

#include <cmath>

namespace zorvik {

inline bool isCashTable(eTable kind) {
    return kind == eTable::Standard || kind == eTable::Private;
}

/// On the other kinds the pot is built and won, but no balance changes.
inline bool movesBalances(eTable kind) {
    return isCashTable(kind) || kind == eTable::Free;
}

inline bool isAmount(double value) {
    return std::isfinite(value) && value >= 0;
}

/// Sums of binary fractions drift; every balance and pot is brought back to whole hundredths.
inline double wholePaise(double amount) {
    return amount < 1e15 ? std::round(amount * 100) / 100 : amount;
}

/// A limit of 0 is no limit.
inline double capped(double stake, double limit) {
    return limit > 0 && stake >= limit ? limit : stake;
}

} // namespace zorvik
