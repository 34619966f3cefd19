#pragma once

#include <QString>

namespace zorvik::Utils {

/// The preference that records a completed sign-in: `PH`, or `NONE` (also when absent).
inline constexpr char LOGGED[] = "LOGGED";
inline constexpr int NONE = 0;
inline constexpr int PH = 6;

/// What follows the last point of the last segment; the whole segment when it has none.
inline QString GetFileExtension(const QString& url) {
    return url.section('/', -1).section('.', -1);
}

} // namespace zorvik::Utils
