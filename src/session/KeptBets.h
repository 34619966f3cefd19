#pragma once

#include "session/records/TableRecords.h"

#include <QList>

namespace zorvik {

class Journal;
class TableApi;

/// Drops the bets of all but the last `rounds` rounds of `bets`, in the order they were added. Says whether
/// any went.
bool keepLastRounds(QList<NextBit>& bets, int rounds);

/// The stakes and wins of other people's seats that the room confirmed to this client: what it would post for
/// them should their own clients never post (the table's `BetsOnBehalf`). They are journalled, so that a run
/// that ends without posting them, killed or cut off before it could leave, leaves them to the next start,
/// which posts them. Posting for a seat whose owner posts too is harmless: the backend applies an `EventID`
/// once, answers a repeat with the same fields as it answered the first, and refuses one with other fields
/// ("409") without moving any money.
class KeptBets {
public:
    /// Posts whatever an earlier run left.
    KeptBets(Journal& journal, TableApi& table);

    static constexpr int rounds = 3;

    /// Keeps `bet` until it is posted here, or until it is older than the last `rounds` rounds kept.
    void keep(const NextBit& bet);
    /// Posts `bets` through the outbox, and keeps them no longer.
    void post(const QList<NextBit>& bets);
    void postAll();

private:
    void save();

    Journal& journal_;
    TableApi& table_;
    QList<NextBit> kept_;
};

} // namespace zorvik
