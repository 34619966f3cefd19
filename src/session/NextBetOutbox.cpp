#include "session/NextBetOutbox.h"

#include "platform/engine/Json.h"
#include "platform/storage/Journal.h"
#include "session/Messages.h"
#include "session/RestClient.h"
#include "session/StaticValues.h"
#include "session/UserMirror.h"

namespace zorvik {
namespace {

constexpr Endpoint<NextBitResponse> NextBitAPI{.verb = "POST", .path = "", .outlivesSession = true};

// A journal line is "+<address> <bet as JSON>" for a bet, or "-<EventID>" once it is answered.
QByteArray postedLine(const QString& address, const NextBit& bet) {
    return '+' + address.toUtf8() + ' ' + json::write(bet);
}

QByteArray answeredLine(const NextBit& bet) {
    return '-' + bet.EventID.toUtf8();
}

/// A request that the backend may take another time. One it refuses for what it is would only hold up every
/// bet behind it.
bool mayTryAgain(const Outcome<NextBitResponse>& outcome) {
    const int status = outcome.httpStatus;
    return outcome.fault == RequestFault::Transport &&
           (status == 0 || status >= 500 || status == 408 || status == 429);
}

} // namespace

NextBetOutbox::NextBetOutbox(Scheduler& scheduler, RestClient& rest, Journal& journal,
                             const StaticValues& values, UserMirror& user, Messages& messages)
    : Component(scheduler), rest_(rest), journal_(journal), values_(values), user_(user),
      messages_(messages) {
    load();
}

void NextBetOutbox::load() {
    for (const QByteArray& line : journal_.lines()) {
        if (line.startsWith('-')) {
            const QString answered = QString::fromUtf8(line.mid(1));
            std::erase_if(queue_, [&](const Entry& entry) { return entry.bet.EventID == answered; });
            continue;
        }
        const qsizetype space = line.indexOf(' ');
        if (const auto bet = json::read<NextBit>(line.mid(space + 1));
            line.startsWith('+') && space > 0 && bet)
            queue_.push_back({QString::fromUtf8(line.mid(1, space - 1)), *bet, {}});
    }
    QList<QByteArray> left;
    for (const Entry& entry : queue_)
        left.append(postedLine(entry.address, entry.bet));
    journal_.rewrite(left);
    if (!queue_.empty())
        after(0, [this] { sendIfIdle(); });
}

void NextBetOutbox::post(const QString& address, const NextBit& bet, Answered answered) {
    const auto same =
        std::ranges::find(queue_, bet.EventID, [](const Entry& entry) { return entry.bet.EventID; });
    if (same != queue_.end()) {
        if (!same->answered)
            same->answered = std::move(answered);
        return;
    }
    journal_.append(postedLine(address, bet));
    queue_.push_back({address, bet, std::move(answered)});
    sendIfIdle();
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

void NextBetOutbox::sendFirst() {
    if (queue_.empty())
        return;
    sending_ = true;
    const Entry& first = queue_.front();
    rest_.request(NextBitAPI, first.address, json::write(first.bet),
                  guard([this](const Outcome<NextBitResponse>& outcome) { heard(outcome); }));
}

void NextBetOutbox::heard(const Outcome<NextBitResponse>& outcome) {
    sending_ = false;
    if (mayTryAgain(outcome)) {
        // The bet may have been applied and only the answer lost: the same EventID goes again.
        retry_ = after(pause_, [this] { sendFirst(); });
        pause_ = std::min(2 * pause_, longestPause);
        return;
    }
    pause_ = firstPause;
    const Entry entry = std::move(queue_.front());
    queue_.pop_front();
    journal_.append(answeredLine(entry.bet));
    if (queue_.empty())
        journal_.rewrite({});
    else
        sendFirst();
    if (outcome.fault != RequestFault::None)
        messages_.CustomDebugLog("A next bet got no answer that it could use: " + entry.bet.EventID);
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

bool NextBetOutbox::waitsFor(const QString& mobile) const {
    return std::ranges::any_of(queue_, [&](const Entry& entry) { return entry.bet.mobile == mobile; });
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
