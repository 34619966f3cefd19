#pragma once

#include "platform/engine/Json.h"

namespace zorvik {

inline constexpr int chairCount = 5;
/// The display position at which a client sees its own chair.
inline constexpr int ownPosition = 2;
inline constexpr int turnSeconds = 25;
inline constexpr int sideShowSeconds = 15;

/// The limits of a table; 0 means no limit.
struct TableInfo {
    ZORVIK_FIELDS((double, blindLimit), (double, chalLimit), (double, potLimit), (double, startBoot))
};

} // namespace zorvik
