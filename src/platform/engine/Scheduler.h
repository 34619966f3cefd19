#pragma once

#include <QDateTime>

#include <functional>
#include <map>
#include <optional>

namespace zorvik {

/// The only clock that game code sees. Calls run on the main thread in order of time, and in the order they
/// were scheduled when their times are equal. Components use it through `Component`, which cancels for them.
class Scheduler {
public:
    /// Names a scheduled call: its time in microseconds and a serial number.
    using Ticket = std::pair<qint64, quint64>;

    virtual ~Scheduler() = default;

    /// Seconds since an arbitrary start; never runs backwards.
    double now() const { return double(runningMicros()) / 1e6; }
    /// The local date and time.
    QDateTime wallClock() const { return QDateTime::fromMSecsSinceEpoch(unixMillis()); }
    virtual qint64 unixMillis() const = 0;

    /// Never runs `call` before returning, even with no delay.
    Ticket schedule(double delaySeconds, std::function<void()> call);
    void cancel(const Ticket& ticket);
    /// While paused, `now` stands still and no call runs.
    void setPaused(bool paused);

protected:
    virtual qint64 micros() const = 0;
    virtual void earliestChanged() {}

    std::optional<qint64> earliest() const;
    void runEarliest();

private:
    qint64 runningMicros() const { return pausedAt_.value_or(micros()) - pausedFor_; }

    std::optional<qint64> pausedAt_;
    qint64 pausedFor_ = 0;
    std::map<Ticket, std::function<void()>> calls_;
    quint64 serial_ = 0;
};

} // namespace zorvik
