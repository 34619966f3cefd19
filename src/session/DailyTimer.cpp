#include "session/DailyTimer.h"

#include "platform/engine/Scheduler.h"
#include "platform/storage/Preferences.h"

#include <limits>

namespace zorvik {
namespace {

// Stored as ticks of 100 ns since 0001-01-01 UTC, with the top bit set to mark a local time.
constexpr qint64 ticksPerMillisecond = 10'000;
constexpr qint64 millisecondsBefore1970 = 62'135'596'800'000;
constexpr qint64 localTimeBit = std::numeric_limits<qint64>::min();
constexpr qint64 tickBits = (qint64(1) << 62) - 1;

} // namespace

DailyTimer::DailyTimer(Scheduler& scheduler, Preferences& preferences)
    : scheduler_(scheduler), preferences_(preferences) {}

bool DailyTimer::ReadTimestamp(const QString& key) {
    if (const qint64 stored = preferences_.GetString(key, "0").toLongLong(); stored != 0) {
        expiryTime = QDateTime::fromMSecsSinceEpoch((stored & tickBits) / ticksPerMillisecond -
                                                    millisecondsBefore1970);
    } else {
        expiryTime = scheduler_.wallClock();
        WriteTimestamp(key);
    }
    return true;
}

bool DailyTimer::TimerisOnOrOff() const {
    // The clock counts whole milliseconds, and an expiry of "now" has passed by the time anyone asks.
    return scheduler_.wallClock() >= expiryTime;
}

void DailyTimer::ScheduleTimer(const QString& key) {
    expiryTime = scheduler_.wallClock().addDays(1);
    WriteTimestamp(key);
}

void DailyTimer::WriteTimestamp(const QString& key) {
    const qint64 ticks = (expiryTime.toMSecsSinceEpoch() + millisecondsBefore1970) * ticksPerMillisecond;
    preferences_.SetString(key, QString::number(ticks | localTimeBit));
}

} // namespace zorvik
