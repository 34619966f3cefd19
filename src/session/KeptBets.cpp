#include "session/KeptBets.h"

#include "platform/engine/Json.h"
#include "platform/storage/Journal.h"
#include "session/TableApi.h"

namespace zorvik {
namespace {

template <class Entries>
auto findEvent(Entries& entries, const QString& eventId) {
    return std::ranges::find_if(entries, [&](const auto& entry) { return entry.bet.EventID == eventId; });
}

} // namespace

KeptBets::KeptBets(Journal& journal, TableApi& table) : journal_(journal), table_(table) {
    const QList<QByteArray> lines = journal_.lines();
    for (const QByteArray& line : lines) {
        if (const auto bet = json::read<NextBit>(line))
            kept_.append({*bet, line});
    }
    // A line that cannot be read would stay for ever.
    if (kept_.size() < lines.size())
        save();
    postAll();
}

bool KeptBets::holds(const QString& eventId) const {
    return findEvent(kept_, eventId) != kept_.end() || findEvent(posting_, eventId) != posting_.end();
}

void KeptBets::keep(const NextBit& bet) {
    if (!holds(bet.EventID))
        add(bet, false);
}

void KeptBets::keepDeparted(const QList<NextBit>& bets) {
    for (const NextBit& bet : bets) {
        if (const auto same = findEvent(kept_, bet.EventID); same != kept_.end())
            same->departed = true;
        else if (!holds(bet.EventID))
            add(bet, true);
    }
}

// After a write that failed, the journal lacks something: the next one writes it whole.
void KeptBets::add(const NextBit& bet, bool departed) {
    const QByteArray line = json::write(bet);
    kept_.append({bet, line, departed});
    const bool dropped = keepLastRounds(
        kept_, rounds, [](const Entry& entry) -> const QString& { return entry.bet.NewGeneratedId; });
    if (dropped || !complete_)
        save();
    else
        journal_.append(line, written(false));
}

// A bet leaves this journal only once the outbox has it on its own: one that it could not keep is left here
// for the next start to post again.
void KeptBets::post(const QList<NextBit>& bets) {
    // The bets that the outbox has yet to keep, and this call.
    const auto unsettled = std::make_shared<int>(1);
    const auto settled = [this, life = std::weak_ptr(life_), unsettled](const QString& eventId, bool kept) {
        if (life.expired())
            return;
        if (const auto posted = findEvent(posting_, eventId); kept && posted != posting_.end())
            posting_.erase(posted);
        if (--*unsettled == 0)
            save();
    };
    bool moved = false;
    for (const NextBit& bet : bets) {
        const auto kept = findEvent(kept_, bet.EventID);
        if (kept == kept_.end()) {
            table_.postSeatBet(bet);
            continue;
        }
        moved = true;
        posting_.append(*kept);
        kept_.erase(kept);
        ++*unsettled;
        table_.postSeatBet(bet, {}, [settled, event = bet.EventID](bool done) { settled(event, done); });
    }
    if (moved)
        settled({}, false);
}

void KeptBets::postDeparted() {
    QList<NextBit> departed;
    for (const Entry& entry : std::as_const(kept_)) {
        if (entry.departed)
            departed.append(entry.bet);
    }
    post(departed);
}

void KeptBets::postAll() {
    QList<NextBit> all;
    for (const Entry& entry : std::as_const(kept_))
        all.append(entry.bet);
    post(all);
}

void KeptBets::save() {
    QList<QByteArray> lines;
    for (const QList<Entry>* entries : {&kept_, &posting_}) {
        for (const Entry& entry : *entries)
            lines.append(entry.line);
    }
    journal_.rewrite(lines, written(true));
}

std::function<void(bool)> KeptBets::written(bool whole) {
    return [this, life = std::weak_ptr(life_), whole](bool kept) {
        if (!life.expired() && (!kept || whole))
            complete_ = kept;
    };
}

} // namespace zorvik
