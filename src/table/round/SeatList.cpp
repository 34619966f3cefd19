/*
 * Keeps the seat objects in a map by view id and derives the lists from it on demand. players()
 * takes the seated ones and sorts them by GetIdOrderUI; inGame(), inHand() and bots() narrow that
 * result, so an index or a neighbour refers to the order of play. take() also records what a
 * departure means for the seats after it, which the side show rule asks about later.
 */
#include "table/round/SeatList.h"

namespace zorvik {
namespace {

// The condition may be a member function such as isInGame or a data member such as IsBot;
// std::invoke takes both.
template <class Wanted>
QList<Seat> only(QList<Seat> seats, Wanted wanted) {
    seats.removeIf([&](const Seat& seat) { return !std::invoke(wanted, seat->playerData); });
    return seats;
}

} // namespace

void SeatList::add(Seat seat) {
    const int viewId = seat->viewId;
    byViewId_[viewId] = std::move(seat);
}

Seat SeatList::take(int viewId) {
    // This has to come before the seat leaves the map: noteDeparture looks for seats whose
    // predecessor is the leaving one, and would find none once it is gone.
    if (const Seat leaving = withViewId(viewId))
        noteDeparture(*leaving);
    auto node = byViewId_.extract(viewId);
    return node ? node.mapped() : nullptr;
}

Seat SeatList::withViewId(int viewId) const {
    const auto found = byViewId_.find(viewId);
    return found == byViewId_.end() ? nullptr : found->second;
}

QList<Seat> SeatList::objects() const {
    QList<Seat> all;
    all.reserve(qsizetype(byViewId_.size()));
    for (const auto& [viewId, seat] : byViewId_)
        all.append(seat);
    return all;
}

Seat SeatList::own() const {
    for (const auto& [viewId, seat] : byViewId_) {
        if (seat->IsMine())
            return seat;
    }
    return nullptr;
}

QList<Seat> SeatList::players() const {
    QList<Seat> seated = objects();
    seated.removeIf([](const Seat& seat) { return !seat->isSeated(); });
    std::ranges::sort(seated, {}, &PlayerManager::GetIdOrderUI);
    return seated;
}

Seat SeatList::withUserId(const QString& userId) const {
    // For an unknown user indexOf gives -1, and QList::value turns that into a null Seat.
    return players().value(indexOf(userId));
}

int SeatList::indexOf(const QString& userId) const {
    const QList<Seat> seated = players();
    const auto found =
        std::ranges::find(seated, userId, [](const Seat& seat) { return seat->playerData._DeviceID; });
    return found == seated.end() ? -1 : int(found - seated.begin());
}

QList<Seat> SeatList::inGame() const {
    return only(players(), &PlayerData::isInGame);
}

QList<Seat> SeatList::inHand() const {
    return only(players(), &PlayerData::isInHand);
}

QList<Seat> SeatList::bots() const {
    return only(players(), &PlayerData::IsBot);
}

double SeatList::highestStake(bool seen) const {
    double highest = 0;
    for (const Seat& seat : inGame()) {
        if (seat->playerData.IsSeenCard == seen)
            highest = std::max(highest, seat->playerData.currentBootPlayer);
    }
    return highest;
}

Seat SeatList::FindPreviousPlayer(const PlayerManager& seat) const {
    const QList<Seat> seated = players();
    const qsizetype from = std::max(indexOf(seat.playerData._DeviceID), 0);
    for (qsizetype back = 1; back < seated.size(); ++back) {
        // Adding the size keeps the index from going negative: with four seated and from at 0, the
        // steps visit 3, 2 and 1. The walk ends before a full round, so a seat is not found as its
        // own predecessor.
        const Seat& other = seated[(from - back + seated.size()) % seated.size()];
        if (other->playerData.isInHand())
            return other;
    }
    return nullptr;
}

void SeatList::noteDeparture(const PlayerManager& leaving) {
    if (!leaving.isSeated() || !leaving.playerData.isInHand() || !leaving.playerData.IsSeenCard)
        return;
    // With A, B and C in the hand in that order, B leaving after it has seen its cards records C,
    // so C's request for a side show is still allowed.
    for (const Seat& seat : inHand()) {
        if (seat.get() != &leaving && FindPreviousPlayer(*seat).get() == &leaving)
            afterSeenDeparture_.insert(seat->viewId);
    }
}

bool SeatList::FindPreviousPlayerForShowOrSideShow(const PlayerManager& seat) const {
    const Seat previous = FindPreviousPlayer(seat);
    return previous && previous->playerData.IsSeenCard;
}

} // namespace zorvik
