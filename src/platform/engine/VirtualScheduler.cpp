/*
 * Moves virtual time straight from one scheduled call to the next, without sleeping through the
 * gaps.
 */
#include "platform/engine/VirtualScheduler.h"

#include <cmath>

namespace zorvik {

void VirtualScheduler::setWallClock(const QDateTime& time) {
    // Five seconds in, the start is set 5000 ms before `time`, so `unixMillis` gives `time` itself
    // now.
    startMillis_ = time.toMSecsSinceEpoch() - micros_ / 1000;
}

void VirtualScheduler::advance(double seconds) {
    runUntil([] { return false; }, seconds);
}

bool VirtualScheduler::runUntil(const std::function<bool()>& done, double limitSeconds) {
    const qint64 end = micros_ + std::llround(limitSeconds * 1e6);
    while (!done()) {
        const auto next = earliest();
        // What other threads do for calls of this moment ends with the moment.
        if ((!next || *next > micros_) && runHandedBack(true))
            continue;
        if (!next || *next > end) {
            // Time reaches the limit even with nothing left to run.
            micros_ = end;
            return done();
        }
        micros_ = *next;
        runEarliest();
    }
    return true;
}

} // namespace zorvik
