#pragma once

#include "table/round/PlayerManager.h"

#include <QSet>

#include <map>

namespace zorvik {

/// The seat objects of the room. Lists hold the seated ones in the order of play, and are copies: a
/// procedure sent while walking one may take a seat away.
class SeatList {
public:
    void add(Seat seat);
    Seat take(int viewId);

    /// Any seat object, seated or not.
    Seat withViewId(int viewId) const;
    QList<Seat> objects() const;
    Seat own() const;

    QList<Seat> players() const;
    Seat withUserId(const QString& userId) const;
    /// -1 for one who is not seated.
    int indexOf(const QString& userId) const;
    QList<Seat> inGame() const;
    QList<Seat> inHand() const;
    QList<Seat> bots() const;
    int count() const { return int(players().size()); }
    int CountPlayersInGame() const { return int(inHand().size()); }

    /// The highest stake among the blind, and among the seen, seats of the game; packed ones count.
    double GetHighestBlind() const { return highestStake(false); }
    double GetHighestChaal() const { return highestStake(true); }
    /// The highest seen stake of a seat that has left during this hand.
    double leftSeenStake = 0;

    /// Remembers, for this hand, the seats whose nearest seat before them in the hand was `leaving`, when
    /// that one had seen.
    void noteDeparture(const PlayerManager& leaving);
    bool followsSeenDeparture(int viewId) const { return afterSeenDeparture_.contains(viewId); }
    /// A new hand: nobody has left it yet.
    void forgetDepartures() {
        afterSeenDeparture_.clear();
        leftSeenStake = 0;
    }

    /// The nearest other seat before `seat` that is still in the hand.
    Seat FindPreviousPlayer(const PlayerManager& seat) const;
    bool FindPreviousPlayerForShowOrSideShow(const PlayerManager& seat) const;

    template <class P, class... Values>
    void sendToEach(const Values&... values) const {
        for (const Seat& seat : players())
            seat->send<P>(values...);
    }

private:
    double highestStake(bool seen) const;

    std::map<int, Seat> byViewId_;
    QSet<int> afterSeenDeparture_;
};

} // namespace zorvik
