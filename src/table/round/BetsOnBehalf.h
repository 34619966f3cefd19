#pragma once

#include "session/records/TableRecords.h"
#include "table/protocol/PlayerData.h"

#include <QList>

#include <optional>

namespace zorvik {

class NextBets;
class PlayerManager;
class ZeviVorudTable;

/// The stakes and wins that a seat's own client may never have posted: it left, dropped, was cut off or
/// crashed between the move and its post. Every client remembers what it saw of each seat, and the master
/// posts that for the seat under the seat's own event ids, which the backend takes once however often they
/// come. What a client saw of other people's seats is kept in one place, the session's `KeptBets`, on its
/// disk too until it posts it: should it die first, its next start posts it. So a stake shown at the table is
/// booked, and a pot shown as won is paid.
class BetsOnBehalf {
public:
    explicit BetsOnBehalf(ZeviVorudTable& table) : table_(table) {}

    /// On every client: a seat object has gone.
    void seatGone(const PlayerManager& seat);
    /// The new master posts for the seats that have gone and for the computer players, whose last master
    /// may have had no time to.
    void tookOver();
    /// This client leaves the room, or has lost it: it can no longer tell whether the others post, so it
    /// posts what the room passed on of every other person's seat, as its next start would have.
    void leaving();

    /// On a copy: a seat's stake arrived while the pot held `potBefore`.
    void stakeHeard(double potBefore);
    /// On a copy, before it takes the pot the master announced. The room drops what the master says to a
    /// seat it has just removed, so a stake the master took from such a seat reaches nobody, while the pot
    /// that follows it does; the stake is then kept for the seat that went.
    void potAnnounced(double pot);

private:
    struct Departure {
        PlayerData seat;
        QString round;
        bool heldTurn;
        bool beforeHand;
    };

    void post(const NextBets& bets);
    void postOnceDelivered(const QList<NextBit>& bets);
    void postNow(const QList<NextBit>& bets);

    ZeviVorudTable& table_;
    /// People's seats that went in the running hand, or just before it.
    QList<Departure> leftTheHand_;
    std::optional<qint64> stakeHeardAt_; // the pot before the last stake heard, in paise
};

} // namespace zorvik
