#pragma once

#include "tests/sim/Gambler.h"
#include "tests/sim/WireTap.h"

namespace zorvik::sim {

/// The life of one table in a world of its own: some hands, with faults if asked, then calm, a quiet day
/// and the audit. The seed decides everything.
class Episode {
public:
    Episode(quint64 seed, bool faults, DeckStats& deck);

    void run();

    test::World world;
    Trace trace{world.scheduler};
    const TableChoice choice;
    Referee referee;
    Cashier cashier{world, trace};
    /// Hands at a rupee table whose money balanced over every player in the backend's books.
    int ledgerRounds = 0;
    /// Virtual time at the table, without the quiet day at the end.
    double playedSeconds = 0;

private:
    void play(int hands, double limitSeconds);
    bool isQuiet() const;
    void checkBalances();
    void checkAgreement();
    void checkAndarBahar();
    void auditPosts();
    void auditSeats();
    void auditChips();
    void auditWithdrawals();
    void auditBooks();

    const bool faults_;
    WireTap tap_{world.rooms, referee};
    std::deque<Gambler> players_;
};

} // namespace zorvik::sim
