#include "session/NextBetOutbox.h"

#include "platform/engine/Json.h"
#include "platform/storage/Journal.h"
#include "session/Messages.h"
#include "session/RestClient.h"
#include "session/StaticValues.h"
#include "session/UserMirror.h"

#include <QUrl>

namespace zorvik {
namespace {

constexpr Endpoint<NextBitResponse> NextBitAPI{.verb = "POST", .path = "", .outlivesSession = true};
constexpr auto nextBitPath = "/api/nextbit";

/// How the journal names each route.
constexpr std::pair<NextBetOutbox::Route, const char*> routeNames[] = {
    {NextBetOutbox::Route::Base, "base:/api/nextbit"},
    {NextBetOutbox::Route::Host, "host:/api/nextbit"},
};

std::optional<NextBetOutbox::Route> routeNamed(const QByteArray& name) {
    for (const auto& [route, each] : routeNames) {
        if (name == each)
            return route;
    }
    return std::nullopt;
}

/// A line written before the journal named its endpoint holds the whole address; only its path counts, and
/// only when it is one of the two.
std::optional<NextBetOutbox::Route> routeOfAddress(const QByteArray& address) {
    const QString path = QUrl(QString::fromUtf8(address)).path();
    if (path == nextBitPath)
        return NextBetOutbox::Route::Host;
    if (path.endsWith(QString('/') + nextBitPath))
        return NextBetOutbox::Route::Base;
    return std::nullopt;
}

const QString notKept = "A bet could not be saved on this phone: should the app close before the server has "
                        "it, it is lost.";
const QString givenUp = "A bet could not reach the server for a day and was given up. The server settles its "
                        "round without it.";

/// A request that the backend may take another time. One it refuses for what it is would only hold up every
/// bet behind it.
bool mayTryAgain(const Outcome<NextBitResponse>& outcome) {
    const int status = outcome.httpStatus;
    return outcome.fault == RequestFault::Transport &&
           (status == 0 || status >= 500 || status == 408 || status == 429);
}

QByteArray answeredLine(const NextBit& bet) {
    return '-' + bet.EventID.toUtf8();
}

} // namespace

// A journal line is "+<endpoint> <posted at, in Unix milliseconds> <bet as JSON>" for a bet, and "-<EventID>"
// once it is answered.
struct NextBetOutbox::Line {
    static QByteArray posted(const Entry& entry) {
        const auto named = std::ranges::find(routeNames, entry.route, &std::pair<Route, const char*>::first);
        return '+' + QByteArray(named->second) + ' ' + QByteArray::number(entry.postedAt) + ' ' +
               json::write(entry.bet);
    }

    /// A line from before endpoints were named was posted now, as far as this run can tell.
    static std::optional<Entry> read(const QByteArray& line, qint64 now) {
        const qsizetype space = line.indexOf(' ');
        if (!line.startsWith('+') || space < 0)
            return std::nullopt;
        const QByteArray endpoint = line.mid(1, space - 1);
        QByteArray record = line.mid(space + 1);
        std::optional<Route> route;
        qint64 postedAt = now;
        if (endpoint.contains("://")) {
            route = routeOfAddress(endpoint);
        } else {
            route = routeNamed(endpoint);
            const qsizetype next = record.indexOf(' ');
            bool isNumber = false;
            postedAt = record.left(next).toLongLong(&isNumber);
            if (next < 0 || !isNumber)
                return std::nullopt;
            record = record.mid(next + 1);
        }
        const auto bet = json::read<NextBit>(record);
        if (!route || !bet)
            return std::nullopt;
        return Entry{.route = *route, .postedAt = postedAt, .bet = *bet};
    }
};

NextBetOutbox::NextBetOutbox(Scheduler& scheduler, RestClient& rest, Journal& journal,
                             const StaticValues& values, UserMirror& user, Messages& messages)
    : Component(scheduler), rest_(rest), journal_(journal), values_(values), user_(user),
      messages_(messages) {
    load();
}

// Once through the lines: an answer strikes out the last post of its event before it.
void NextBetOutbox::load() {
    const qint64 now = scheduler().unixMillis();
    std::vector<std::optional<Entry>> found;
    QHash<QString, size_t> waitingAt;
    int unreadable = 0;
    for (const QByteArray& line : journal_.lines()) {
        if (line.startsWith('-')) {
            if (const auto at = waitingAt.find(QString::fromUtf8(line.mid(1))); at != waitingAt.end()) {
                found[*at].reset();
                waitingAt.erase(at);
            }
        } else if (std::optional<Entry> entry = Line::read(line, now); !entry) {
            ++unreadable;
        } else if (!waitingAt.contains(entry->bet.EventID)) {
            waitingAt.insert(entry->bet.EventID, found.size());
            found.push_back(std::move(entry));
        }
    }
    if (unreadable > 0)
        messages_.CustomDebugLog(QString("Left out %1 unreadable lines of the outbox").arg(unreadable));
    for (std::optional<Entry>& entry : found) {
        if (entry)
            enqueue(std::move(*entry));
    }
    journal_.rewrite(waitingLines(), guard([this](bool done) { journalShort_ = journalShort_ && !done; }));
    if (!queue_.empty())
        after(0, [this] { sendIfIdle(); });
}

void NextBetOutbox::enqueue(Entry entry) {
    Entry& added = queue_.emplace_back(std::move(entry));
    byEvent_.insert(added.bet.EventID, &added);
    ++waitingOf_[added.bet.mobile];
}

void NextBetOutbox::post(Route route, const NextBit& bet, Answered answered, Kept kept) {
    if (bet.game_room.isEmpty())
        return refuse(bet, std::move(answered), std::move(kept));
    if (Entry* same = byEvent_.value(bet.EventID)) {
        if (!same->answered)
            same->answered = std::move(answered);
        if (kept && same->disk == Disk::Writing)
            same->kept.push_back(std::move(kept));
        else if (kept)
            kept(same->disk == Disk::Kept);
        return;
    }
    enqueue({.route = route,
             .postedAt = scheduler().unixMillis(),
             .bet = bet,
             .answered = std::move(answered),
             .disk = Disk::Writing});
    if (kept)
        queue_.back().kept.push_back(std::move(kept));
    // After a write that failed the journal lacks a bet, so the next holds every one that waits.
    const auto heard = guard([this, event = bet.EventID, whole = journalShort_](bool done) {
        if (!done || whole)
            journalShort_ = !done;
        written(event, done);
    });
    if (journalShort_)
        journal_.rewrite(waitingLines(), heard);
    else
        journal_.append(Line::posted(queue_.back()), heard);
}

QList<QByteArray> NextBetOutbox::waitingLines() const {
    QList<QByteArray> lines;
    for (const Entry& entry : queue_)
        lines.append(Line::posted(entry));
    return lines;
}

// A bet goes once it is on the disk, or could not be put there: it is sent all the same, since that is its
// only chance, and the player knows what is at stake.
void NextBetOutbox::written(const QString& eventId, bool kept) {
    Entry* entry = byEvent_.value(eventId);
    if (!entry)
        return;
    entry->disk = kept ? Disk::Kept : Disk::Failed;
    if (!kept) {
        messages_.CustomDebugLog("A next bet could not be kept on the disk: " + eventId);
        if (!std::exchange(toldOfFailedWrites_, true))
            messages_.ShowErrorMessage(notKept);
    } else {
        toldOfFailedWrites_ = false;
    }
    for (const Kept& each : std::exchange(entry->kept, {}))
        each(kept);
    sendIfIdle();
}

void NextBetOutbox::refuse(const NextBit& bet, Answered answered, Kept kept) {
    messages_.CustomDebugLog("A next bet names no room and is not sent: " + bet.EventID);
    after(0, [this, bet, answered = std::move(answered), kept = std::move(kept)] {
        if (kept)
            kept(true);
        Outcome<NextBitResponse> refusal;
        refusal.reply.status = "400";
        refusal.reply.message = "A next bet needs its room.";
        if (answered)
            answered(refusal);
        else
            takeWallet(bet, refusal);
    });
}

// One bet is on its way at a time: a second answer would end the bet behind it.
void NextBetOutbox::sendIfIdle() {
    if (!sending_ && !retry_.running())
        sendFirst();
}

void NextBetOutbox::retryNow() {
    if (!retry_.running())
        return;
    retry_.cancel();
    sendFirst();
}

// An attempt that hears nothing for `longestSilence` has failed; should its answer come after all, it is the
// answer to a repeat that has been sent since, and changes nothing.
void NextBetOutbox::sendFirst() {
    if (queue_.empty() || queue_.front().disk == Disk::Writing)
        return;
    sending_ = true;
    const Entry& first = queue_.front();
    const int attempt = ++attempts_;
    const auto answer = [this, attempt](const Outcome<NextBitResponse>& outcome) {
        if (attempt == attempts_)
            heard(outcome);
    };
    rest_.request(NextBitAPI, address(first.route), json::write(first.bet), guard(answer));
    silence_ = after(longestSilence, [answer] {
        Outcome<NextBitResponse> silence{.reply = failureReply<NextBitResponse>("No answer"),
                                         .fault = RequestFault::Transport};
        answer(silence);
    });
}

QString NextBetOutbox::address(Route route) const {
    return route == Route::Base ? rest_.BaseAPI + nextBitPath : rest_.hostAddress(nextBitPath);
}

void NextBetOutbox::heard(const Outcome<NextBitResponse>& outcome) {
    sending_ = false;
    ++attempts_;
    silence_.cancel();
    const double waited = double(scheduler().unixMillis() - queue_.front().postedAt) / 1000;
    const bool failed = mayTryAgain(outcome);
    if (failed && waited < longestWait) {
        // The bet may have been applied and only the answer lost: the same EventID goes again, the last time
        // when it has waited a day.
        retry_ = after(std::min(pause_, longestWait - waited), [this] { sendFirst(); });
        pause_ = std::min(2 * pause_, longestPause);
        return;
    }
    pause_ = firstPause;
    finish(outcome, failed);
}

void NextBetOutbox::finish(const Outcome<NextBitResponse>& outcome, bool gaveUp) {
    const Entry entry = std::move(queue_.front());
    queue_.pop_front();
    byEvent_.remove(entry.bet.EventID);
    if (--waitingOf_[entry.bet.mobile] == 0)
        waitingOf_.remove(entry.bet.mobile);
    journal_.append(answeredLine(entry.bet));
    if (queue_.empty())
        journal_.rewrite({}, guard([this](bool done) { journalShort_ = journalShort_ && !done; }));
    else
        sendFirst();
    if (gaveUp) {
        // Its round is over at the backend by now, and it would hold up every bet behind it.
        messages_.CustomDebugLog("Gave up a next bet that failed for a day: " + entry.bet.EventID);
        if (!std::exchange(toldOfGivingUp_, true))
            messages_.ShowErrorMessage(givenUp);
    } else if (outcome.fault != RequestFault::None) {
        messages_.CustomDebugLog("A next bet got no answer that it could use: " + entry.bet.EventID);
    }
    if (entry.answered)
        entry.answered(outcome);
    else
        takeWallet(entry.bet, outcome);
    releaseWaiters();
}

void NextBetOutbox::afterBetsOf(const QString& mobile, std::function<void()> then) {
    if (waitsFor(mobile))
        waiters_.emplace_back(mobile, std::move(then));
    else
        then();
}

// A released call may post or wait again.
void NextBetOutbox::releaseWaiters() {
    std::vector<std::function<void()>> due;
    std::erase_if(waiters_, [&](auto& waiter) {
        if (waitsFor(waiter.first))
            return false;
        due.push_back(std::move(waiter.second));
        return true;
    });
    for (const auto& then : due)
        then();
}

void NextBetOutbox::takeWallet(const NextBit& bet, const Outcome<NextBitResponse>& outcome) {
    const auto& wallet = outcome.reply.data;
    if (!wallet || bet.usertype != "P" || bet.mobile != values_.UserId)
        return;
    // A repeat is answered as it was first, perhaps before movements that wait here still: the answer of the
    // last of them tells the wallet.
    if (waitsFor(bet.mobile))
        return;
    // A refusal carries the poster's wallet as the backend holds it.
    if (outcome.succeeded || (!wallet->mobile.isEmpty() && wallet->mobile == bet.mobile))
        user_.applyWallet(wallet->Deposit_Cash, wallet->Wining_Cash, wallet->Bonus_Cash);
}

} // namespace zorvik
