#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "session/Endpoint.h"
#include "session/records/TableRecords.h"

#include <QHash>

#include <deque>

namespace zorvik {

class Journal;
class Messages;
class RestClient;
class StaticValues;
class UserMirror;

/// The next bets that the backend has yet to answer. The backend applies an `EventID` once and answers a
/// repeat as it answered the first, so a bet is on the disk before it is sent, and goes again after every
/// failed request, on reconnecting and at the next start, until an answer comes. One is on its way at a
/// time, in the order they were posted: a seat's boot reaches the backend before its win. The backend takes
/// no bet of a round that has been quiet for a day, so a bet that has failed for a day is given up, and
/// holds up none behind it.
class NextBetOutbox : public Component {
public:
    /// Hears of the answer once: a reply record, a refusal included, or none for an unreadable answer, or
    /// the last failure of a bet given up.
    using Answered = std::function<void(const Outcome<NextBitResponse>&)>;
    /// Hears once whether the bet is on the disk, so that it outlives this run; or, for a bet that can
    /// never be sent, that there is nothing to keep.
    using Kept = std::function<void(bool kept)>;

    /// Where "/api/nextbit" is: after the base address, or on its host. The journal names the endpoint, so a
    /// bet goes to the address set today.
    enum class Route { Base, Host };

    NextBetOutbox(Scheduler& scheduler, RestClient& rest, Journal& journal, const StaticValues& values,
                  UserMirror& user, Messages& messages);

    /// Without `answered`, an accepted answer for the signed-in user updates the session's wallet; so do the
    /// answers of bets left from an earlier run. A bet whose `EventID` is waiting already is not sent twice.
    /// One that names no room is never sent: it is refused here.
    void post(Route route, const NextBit& bet, Answered answered = {}, Kept kept = {});
    /// The network is back: a bet that waits for its next attempt goes now.
    void retryNow();
    /// What happens to an answer that nobody waits for.
    void takeWallet(const NextBit& bet, const Outcome<NextBitResponse>& outcome);
    /// Waiting, or on the way.
    qsizetype waiting() const { return qsizetype(queue_.size()); }
    /// Calls `then` once no bet of `mobile` waits here any more, at once when none does, so that a movement
    /// of that wallet made elsewhere comes after the bets before it.
    void afterBetsOf(const QString& mobile, std::function<void()> then);

    static constexpr double firstPause = 1;
    static constexpr double longestPause = 30;
    /// Seconds from a bet's post to the failure that gives it up.
    static constexpr double longestWait = 86'400;
    /// Seconds that an attempt waits for its answer.
    static constexpr double longestSilence = 60;

private:
    enum class Disk { Writing, Kept, Failed };
    struct Line;
    struct Entry {
        Route route;
        qint64 postedAt; // Unix milliseconds
        NextBit bet;
        Answered answered;
        Disk disk = Disk::Kept;
        std::vector<Kept> kept;
    };

    void load();
    void enqueue(Entry entry);
    QList<QByteArray> waitingLines() const;
    void written(const QString& eventId, bool kept);
    void sendIfIdle();
    void sendFirst();
    void heard(const Outcome<NextBitResponse>& outcome);
    void finish(const Outcome<NextBitResponse>& outcome, bool gaveUp);
    void refuse(const NextBit& bet, Answered answered, Kept kept);
    QString address(Route route) const;
    bool waitsFor(const QString& mobile) const { return waitingOf_.contains(mobile); }
    void releaseWaiters();

    RestClient& rest_;
    Journal& journal_;
    const StaticValues& values_;
    UserMirror& user_;
    Messages& messages_;
    std::deque<Entry> queue_;
    QHash<QString, Entry*> byEvent_;
    QHash<QString, int> waitingOf_;                                  // bets by mobile
    std::vector<std::pair<QString, std::function<void()>>> waiters_; // by mobile
    bool sending_ = false;
    double pause_ = firstPause;
    Task retry_;
    Task silence_;
    int attempts_ = 0;
    bool journalShort_ = false;       // a bet that waits is not in it
    bool toldOfFailedWrites_ = false; // since the last that succeeded
    bool toldOfGivingUp_ = false;
};

} // namespace zorvik
