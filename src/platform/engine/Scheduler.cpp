/*
 * Keeps pending calls sorted by due time and lets a subclass run them: earliestChanged() tells it
 * to look again, earliest() when to wake, and runEarliest() runs one call. Handed-back calls take
 * a separate path under a lock: expectHandBack() counts them, handBack() queues them and
 * runHandedBack() runs them.
 */
#include "platform/engine/Scheduler.h"

#include <cmath>

namespace zorvik {

Scheduler::Ticket Scheduler::schedule(double delaySeconds, std::function<void()> call) {
    constexpr double longestDelay = 1e9;
    // NaN fails the comparison and counts as 0; the cap keeps the microseconds at 1e15, well
    // within qint64.
    const double delay = delaySeconds > 0 ? std::min(delaySeconds, longestDelay) : 0;
    // Without the serial, emplace() would drop the second of two calls due in the same
    // microsecond.
    const Ticket ticket{runningMicros() + std::llround(delay * 1e6), ++serial_};
    const auto placed = calls_.emplace(ticket, std::move(call)).first;
    if (placed == calls_.begin())
        earliestChanged();
    return ticket;
}

void Scheduler::cancel(const Ticket& ticket) {
    // Taken out before it is destroyed: what the call captured may cancel others as it goes.
    const auto cancelled = calls_.extract(ticket);
}

void Scheduler::setPaused(bool paused) {
    if (paused == pausedAt_.has_value())
        return;
    if (paused)
        pausedAt_ = micros();
    else
        pausedFor_ += micros() - *std::exchange(pausedAt_, {});
    earliestChanged();
}

std::optional<qint64> Scheduler::earliest() const {
    if (calls_.empty() || pausedAt_)
        return std::nullopt;
    // Tickets leave pauses out: after a pause of 2 s, a call ticketed for 5 s is due at 7 s.
    return calls_.begin()->first.first + pausedFor_;
}

void Scheduler::runEarliest() {
    // Needs a pending call. It is taken out first, so it may schedule or cancel others while it
    // runs.
    calls_.extract(calls_.begin()).mapped()();
}

void Scheduler::expectHandBack() {
    const std::lock_guard lock(handBackLock_);
    ++handBacksExpected_;
}

void Scheduler::handBack(std::function<void()> call) {
    {
        const std::lock_guard lock(handBackLock_);
        --handBacksExpected_;
        handedBack_.push_back(std::move(call));
    }
    handBackCame_.notify_all();
    handedBack();
}

bool Scheduler::runHandedBack(bool wait) {
    std::vector<std::function<void()>> calls;
    {
        std::unique_lock lock(handBackLock_);
        if (wait)
            handBackCame_.wait(lock, [this] { return handBacksExpected_ == 0; });
        // Swapped out so the calls run without the lock, and may hand back more.
        calls.swap(handedBack_);
    }
    for (const auto& call : calls)
        if (call)
            call();
    return !calls.empty();
}

} // namespace zorvik
