#pragma once

#include <QDateTime>

namespace zorvik {

class Preferences;
class Scheduler;

/// Keeps an offer's pop-up to once a day: one expiry in memory, stored under a key of the caller's choice.
class DailyTimer {
public:
    DailyTimer(Scheduler& scheduler, Preferences& preferences);

    /// Loads the expiry stored under `key`. A new or unreadable entry expires now. Always true.
    bool ReadTimestamp(const QString& key);
    /// True once the expiry has passed.
    bool TimerisOnOrOff() const;
    /// Expires a day from now.
    void ScheduleTimer(const QString& key = "timer");
    void WriteTimestamp(const QString& key);

private:
    Scheduler& scheduler_;
    Preferences& preferences_;
    QDateTime expiryTime;
};

} // namespace zorvik
