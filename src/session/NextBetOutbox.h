#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "session/Endpoint.h"
#include "session/records/TableRecords.h"

#include <deque>

namespace zorvik {

class Journal;
class Messages;
class RestClient;
class StaticValues;
class UserMirror;

/// The next bets that the backend has yet to answer. The backend applies an `EventID` once and answers a
/// repeat as it answered the first, so a bet is written to the journal before it is sent, and goes again
/// after every failed request, on reconnecting and at the next start, until an answer comes. One is on its
/// way at a time, in the order they were posted: a seat's boot reaches the backend before its win.
class NextBetOutbox : public Component {
public:
    /// Hears of the answer once: a reply record, a refusal included, or none for an unreadable answer.
    using Answered = std::function<void(const Outcome<NextBitResponse>&)>;

    NextBetOutbox(Scheduler& scheduler, RestClient& rest, Journal& journal, const StaticValues& values,
                  UserMirror& user, Messages& messages);

    /// Without `answered`, an accepted answer for the signed-in user updates the session's wallet; so do the
    /// answers of bets left from an earlier run. A bet whose `EventID` is waiting already is not sent twice.
    void post(const QString& address, const NextBit& bet, Answered answered = {});
    /// What this client would post for other seats if it lost the room now, in place of what it held before.
    /// It is kept in the journal and sent at the next start: an app that dies has lost the room too.
    void holdForOthers(const QString& address, const QList<NextBit>& bets);
    /// The network is back: a bet that waits for its next attempt goes now.
    void retryNow();
    /// What happens to an answer that nobody waits for.
    void takeWallet(const NextBit& bet, const Outcome<NextBitResponse>& outcome);
    /// Waiting, or on the way.
    qsizetype waiting() const { return qsizetype(queue_.size()); }

    static constexpr double firstPause = 1;
    static constexpr double longestPause = 30;

private:
    struct Entry {
        QString address;
        NextBit bet;
        Answered answered;
    };

    void load();
    void rewriteJournal();
    void sendFirst();
    void heard(const Outcome<NextBitResponse>& outcome);

    RestClient& rest_;
    Journal& journal_;
    const StaticValues& values_;
    UserMirror& user_;
    Messages& messages_;
    std::deque<Entry> queue_;
    std::vector<Entry> held_;
    bool sending_ = false;
    double pause_ = firstPause;
    Task retry_;
};

} // namespace zorvik
