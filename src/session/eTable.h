#pragma once

#include <QString>

namespace zorvik {

/// The kind of a table. The numbers and the names both travel on the wire.
enum class eTable : int {
    None = 0,
    Standard = 1,
    Free = 2,
    NoLimit = 3,
    Joker = 4,
    Private = 5,
    Muflis = 6,
    Ak47 = 7,
    Royal = 8,
    PotBlind = 9,
    AndarBahar = 10,
};

/// "Standard", "AndarBahar", ...; a value outside the enumeration gives its number.
QString tableName(eTable kind);

} // namespace zorvik
