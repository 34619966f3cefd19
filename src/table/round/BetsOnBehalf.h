#pragma once

#include "session/records/TableRecords.h"

#include <QList>

namespace zorvik {

class NextBets;
class PlayerManager;
class ZeviVorudTable;

/// The stakes and wins that a seat's own client may never have posted: it left, dropped, was cut off or
/// crashed between the move and its post. Every client remembers what it saw of each seat, and the master
/// posts that for the seat under the seat's own event ids, which the backend takes once however often they
/// come. So a stake shown at the table is booked, and a pot shown as won is paid.
class BetsOnBehalf {
public:
    explicit BetsOnBehalf(ZeviVorudTable& table) : table_(table) {}

    /// On every client: a person's seat object has gone.
    void seatGone(const PlayerManager& seat);
    /// The new master posts for the seats that have gone and for the computer players, whose last master
    /// may have had no time to.
    void tookOver();
    /// This client leaves the room, or has lost it: it can no longer tell whether the others post, so it
    /// posts what the room passed on of every other person's seat.
    void leaving();
    /// What this client would post on `leaving` has changed: it is kept on disk, since an app that dies has
    /// lost the room as surely as one that leaves it, and its next start posts it.
    void keep();

private:
    void post(const NextBets& bets);
    void postOnceDelivered(const QList<NextBit>& bets);
    void postNow(const QList<NextBit>& bets);

    ZeviVorudTable& table_;
    QList<NextBit> departed_;
};

} // namespace zorvik
