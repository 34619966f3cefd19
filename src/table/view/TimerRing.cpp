/*
 * Keeps one deadline and a coroutine that waits for it; each new deadline stops the old wait
 * first. After `follow(5)`, `running` falls at 5.25 s and `expired` comes at 6.25 s.
 */
#include "table/view/TimerRing.h"

#include "table/protocol/TableInfo.h"

namespace zorvik {

namespace {

constexpr double lingerSeconds = 0.25;
constexpr double graceSeconds = 1;

} // namespace

void TimerRing::run(Kind kind) {
    kind_ = kind;
    length = kind == Kind::Turn ? turnSeconds : sideShowSeconds;
    running = true;
    endIn(length);
}

void TimerRing::stop() {
    stopAll();
    kind_ = Kind::None;
    running = false;
}

void TimerRing::follow(double secondsLeft) {
    if (running && secondsLeft >= 0 && secondsLeft < length)
        endIn(secondsLeft);
}

float TimerRing::progress() const {
    // With a quarter of the time left this gives 2 * (1 - 0.25) = 1.5.
    return running ? float(2 * (1 - remaining() / length)) : 0;
}

double TimerRing::remaining() const {
    return running ? std::max(0.0, deadline_ - scheduler().now()) : 0;
}

void TimerRing::endIn(double secondsLeft) {
    stopAll();
    deadline_ = scheduler().now() + secondsLeft;
    start(runOut(secondsLeft));
    emit deadlineChanged();
}

Routine TimerRing::runOut(double secondsLeft) {
    co_await seconds(secondsLeft + lingerSeconds);
    running = false;
    co_await seconds(graceSeconds);
    // `kind_` is cleared before the listeners run, so a ring started by one of them keeps its
    // kind.
    emit expired(std::exchange(kind_, Kind::None));
}

} // namespace zorvik
