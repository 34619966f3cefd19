#include "platform/engine/RealScheduler.h"

namespace zorvik {

RealScheduler::RealScheduler() {
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { runDue(); });
}

void RealScheduler::earliestChanged() {
    constexpr qint64 longestSleepMillis = 3'600'000;
    if (const auto next = earliest())
        timer_.start(int(std::clamp<qint64>((*next - micros() + 999) / 1000, 0, longestSleepMillis)));
}

void RealScheduler::handedBack() {
    QMetaObject::invokeMethod(
        &timer_, [this] { runHandedBack(false); }, Qt::QueuedConnection);
}

void RealScheduler::runDue() {
    // Calls scheduled from here on wait for the next turn of the event loop, so input is never starved.
    const qint64 until = micros();
    for (auto next = earliest(); next && *next <= until; next = earliest())
        runEarliest();
    earliestChanged();
}

} // namespace zorvik
