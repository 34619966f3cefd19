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

private:
    struct Entry {
        QString address;
        NextBit bet;
        Answered answered;
    };

    void load();
    void sendIfIdle();
    void sendFirst();
    void heard(const Outcome<NextBitResponse>& outcome);
    bool waitsFor(const QString& mobile) const;
    void releaseWaiters();

    RestClient& rest_;
    Journal& journal_;
    const StaticValues& values_;
    UserMirror& user_;
    Messages& messages_;
    std::deque<Entry> queue_;
    std::vector<std::pair<QString, std::function<void()>>> waiters_; // by mobile
    bool sending_ = false;
    double pause_ = firstPause;
    Task retry_;
};

} // namespace zorvik
