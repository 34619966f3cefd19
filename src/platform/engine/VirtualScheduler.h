#pragma once

#include "platform/engine/Scheduler.h"

namespace zorvik {

/// Time that passes only when told to, for tests and the simulator.
class VirtualScheduler final : public Scheduler {
public:
    qint64 unixMillis() const override { return startMillis_ + micros_ / 1000; }
    void setWallClock(const QDateTime& time);

    /// Runs everything that falls due in the next `seconds`.
    void advance(double seconds);
    /// Runs calls until `done` holds; false when `limitSeconds` pass first.
    bool runUntil(const std::function<bool()>& done, double limitSeconds = 60);

private:
    qint64 micros() const override { return micros_; }

    qint64 micros_ = 0;
    qint64 startMillis_ = QDateTime({2025, 3, 10}, {12, 0}).toMSecsSinceEpoch();
};

} // namespace zorvik
