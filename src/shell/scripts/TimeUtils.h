#pragma once

#include <QDateTime>

namespace zorvik::TimeUtils {

/// Milliseconds from 1970-01-01 00:00 to the date and time as they read, whatever their time zone.
inline qint64 totalMilliseconds(const QDateTime& date) {
    return QDateTime(date.date(), date.time(), Qt::UTC).toMSecsSinceEpoch();
}

} // namespace zorvik::TimeUtils
