#pragma once

#include "platform/engine/Random.h"
#include "platform/engine/VirtualScheduler.h"
#include "tests/support/MemoryDialer.h"
#include "tests/support/Printers.h"

namespace zorvik::test {

/// Everything outside the phones: virtual time, seeded chance and the stand-ins' logic. It must outlive them.
class World final : public standin::HttpService {
public:
    explicit World(quint64 seed = 1);
    ~World() override;

    /// Hands the request to the stand-in that serves its path.
    HttpResponse handle(const HttpRequest& request) override;

    void advance(double seconds) { scheduler.advance(seconds); }
    /// Long enough for a chain of requests and their answers.
    void settle() { advance(0.5); }
    bool runUntil(const std::function<bool()>& done, double limitSeconds = 60) {
        return scheduler.runUntil(done, limitSeconds);
    }

    VirtualScheduler scheduler;
    SeededRandom random;
    LinkServices links;
};

} // namespace zorvik::test
