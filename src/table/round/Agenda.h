#pragma once

#include "platform/engine/Component.h"

namespace zorvik {

/// The one timed step that the master has under way: a deal, a showdown, a countdown, a wait.
/// Starting a step ends the one before, so two of them can never both settle a hand.
class Agenda : private Component {
public:
    explicit Agenda(Scheduler& scheduler) : Component(scheduler) {}

    void run(Routine step) {
        clear();
        start(std::move(step));
    }
    void runIn(double delay, std::function<void()> step) {
        clear();
        after(delay, std::move(step));
    }
    void clear() { stopAll(); }
};

} // namespace zorvik
