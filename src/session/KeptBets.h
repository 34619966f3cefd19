#pragma once

#include "session/records/TableRecords.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>

namespace zorvik {

class Journal;
class TableApi;

/// Drops the items of all but the last `rounds` rounds, in the order they were added. Says whether any went.
template <class Item, class RoundOf>
bool keepLastRounds(QList<Item>& items, int rounds, RoundOf roundOf) {
    QStringList latest;
    for (const Item& item : std::as_const(items) | std::views::reverse) {
        if (const QString& round = std::invoke(roundOf, item); !latest.contains(round))
            latest.append(round);
    }
    return items.removeIf(
               [&](const Item& item) { return latest.indexOf(std::invoke(roundOf, item)) >= rounds; }) > 0;
}

/// The stakes and wins of other people's seats that the room confirmed to this client: what it would post for
/// them should their own clients never post. Those of a seat that went are marked, for a new master to post.
/// They are journalled, so that a run that ends without posting them, killed or cut off before it could
/// leave, leaves them to the next start, which posts them. Posting for a seat whose owner posts too is
/// harmless: the backend applies an `EventID` once, answers a repeat with the same fields as it answered the
/// first, and refuses one with other fields ("409") without moving any money.
class KeptBets {
public:
    /// Posts whatever an earlier run left.
    KeptBets(Journal& journal, TableApi& table);

    static constexpr int rounds = 3;

    /// Keeps `bet` until it is posted here, or until it is older than the last `rounds` rounds kept.
    void keep(const NextBit& bet);
    /// Keeps the bets of a seat that went, marked as such.
    void keepDeparted(const QList<NextBit>& bets);
    /// Posts `bets` through the outbox, and keeps them no longer once it has them on the disk.
    void post(const QList<NextBit>& bets);
    /// Posts those of the seats that went.
    void postDeparted();
    void postAll();

private:
    struct Entry {
        NextBit bet;
        QByteArray line; // as journalled
        bool departed = false;
    };

    bool holds(const QString& eventId) const;
    void add(const NextBit& bet, bool departed);
    void save();
    /// Notes whether the journal holds everything: a write that failed leaves it short until one of it
    /// `whole` succeeds.
    std::function<void(bool)> written(bool whole);

    Journal& journal_;
    TableApi& table_;
    QList<Entry> kept_;
    /// Posted, and still on this journal until the outbox has them on its own.
    QList<Entry> posting_;
    bool complete_ = true;
    std::shared_ptr<int> life_ = std::make_shared<int>(); // for the late word of the journal and the outbox
};

} // namespace zorvik
