#pragma once

#include "tests/sim/Gambler.h"
#include "tests/sim/WireTap.h"

namespace zorvik::sim {

/// The life of one table in a world of its own: some hands, with faults if asked, then calm and the audit.
/// The seed decides everything.
class Episode {
public:
    Episode(quint64 seed, bool faults);

    void run();

    test::World world;
    Trace trace{world.scheduler};
    const TableChoice choice;
    Referee referee{choice.currentTable, trace};

private:
    void play(int hands, double limitSeconds, bool mustAgree);
    void checkBalances();
    void checkAgreement();
    void auditPosts();
    void auditWallets();

    const bool faults_;
    WireTap tap_{world.rooms, referee};
    std::deque<Gambler> players_;
};

} // namespace zorvik::sim
