#pragma once

#include "platform/engine/Random.h"
#include "platform/engine/VirtualScheduler.h"
#include "standins/services/StandIns.h"
#include "tests/support/MemoryDialer.h"
#include "tests/support/Printers.h"

namespace zorvik::test {

/// Virtual time and seeded chance.
struct Simulation {
    explicit Simulation(quint64 seed) : random(seed) {}

    void advance(double seconds) { scheduler.advance(seconds); }
    /// Long enough for a chain of requests and their answers.
    void settle() { advance(0.5); }
    bool runUntil(const std::function<bool()>& done, double limitSeconds = 60) {
        return scheduler.runUntil(done, limitSeconds);
    }

    VirtualScheduler scheduler;
    SeededRandom random;
};

/// Everything outside the phones: the stand-ins' logic in a simulation. It must outlive them.
class World final : public Simulation, public standin::StandIns {
public:
    explicit World(quint64 seed = 1) : Simulation(seed), StandIns(scheduler, random) {}
};

} // namespace zorvik::test
