#pragma once

#include <QDateTime>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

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

    /// For work that another thread does for this one: called here before it starts. That thread then calls
    /// `handBack` once, from any thread, with what is to run here when it ends. Virtual time does not pass
    /// while a hand-back is expected: to a test, the work takes no time, and ends after the moment that
    /// started it.
    void expectHandBack();
    void handBack(std::function<void()> call);

protected:
    virtual qint64 micros() const = 0;
    virtual void earliestChanged() {}
    /// Called on the thread that hands back.
    virtual void handedBack() {}

    std::optional<qint64> earliest() const;
    void runEarliest();
    /// Runs what has been handed back, with `wait` once all that is expected has come; whether there was any.
    bool runHandedBack(bool wait);

private:
    qint64 runningMicros() const { return pausedAt_.value_or(micros()) - pausedFor_; }

    std::optional<qint64> pausedAt_;
    qint64 pausedFor_ = 0;
    std::map<Ticket, std::function<void()>> calls_;
    quint64 serial_ = 0;

    std::mutex handBackLock_;
    std::condition_variable handBackCame_;
    int handBacksExpected_ = 0;
    std::vector<std::function<void()>> handedBack_;
};

} // namespace zorvik
