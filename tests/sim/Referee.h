#pragma once

#include "platform/rooms/RoomWire.h"
#include "session/eTable.h"
#include "table/protocol/Procedures.h"
#include "table/protocol/TableInfo.h"
#include "tests/sim/DeckStats.h"
#include "tests/sim/Trace.h"

#include <QSet>

#include <functional>
#include <set>

namespace zorvik::sim {

/// No message between a client and the room service takes longer, faults included.
inline constexpr double slowestMessageSeconds = 2;

/// A stake (negative) or a win that the room has passed on, in paise.
struct Movement {
    QString userId;
    QString roundId;
    qint64 amount = 0;
    /// The room had seen its owner leave or drop, so the owner's phone never heard of it.
    bool afterOwnerLeft = false;
    /// Moved by a master that nobody else seated heard, and that lost its connection so soon after that the
    /// room's answer may not have reached it: then no client can book it.
    bool mayBeUnbooked = false;
    bool operator<(const Movement& other) const {
        return std::tie(userId, roundId, amount) < std::tie(other.userId, other.roundId, other.amount);
    }
};

/// Judges the game from the room service's side: it sees the messages that arrive there, in their order,
/// and none of the clients' state.
class Referee {
public:
    Referee(eTable kind, Trace& trace, DeckStats& deck) : kind_(kind), trace_(trace), deck_(deck) {}

    /// `roomHolds`: whether the room, before this frame, holds an object, so that calls on it are passed on.
    void observe(const QString& sender, bool isMaster, const std::vector<roomwire::Request>& frame,
                 const std::function<bool(int viewId)>& roomHolds);
    /// `crashed`: its connection ended without a goodbye.
    void departed(const QString& userId, bool crashed);
    /// The connection of that user ends while messages to it are on their way.
    void answersLost(const QString& userId);
    /// The link of that user is cut: from now on it hears nothing that the room passes on.
    void deafened(const QString& userId);

    void roomClosed();

    /// The frame now observed was forged: its sender's own client never saw it.
    bool forging = false;
    /// Called as the room takes a pot's win from the master, before passing it on.
    std::function<void()> potWon;
    int hands = 0;
    int masterChanges = 0;
    std::vector<Movement> movements;
    /// By round id: the pots that nobody was left to win, and the masters who had to report them.
    struct LostPot {
        qint64 amount;
        QString master;
    };
    std::map<QString, LostPot> lostPots;
    /// Rounds whose room closed on their pot, when the last one who knew the hand had crashed; and rounds
    /// whose last stake or win reached the room from a master that nobody else seated at the table heard, and
    /// that lost its connection before the room's answer could reach it.
    std::set<QString> abandoned;
    /// The round of each hand that ended.
    struct Ended {
        QString roundId;
    };
    std::vector<Ended> ended;

    /// An Andar Bahar seat as the rules move its money from what it sat down with: bets out, twice the bet on
    /// the side that the cards make win back. Its owner's word on its money is no evidence.
    struct Punter {
        double money = 0;
        double andar = 0;
        double bahar = 0;
    };
    /// By view id.
    std::map<int, Punter> punters;

private:
    struct Chair {
        QString userId;
        QString name;
        bool isPerson = false;
        bool gone = false;
        /// Its link was cut, unawares perhaps: the room still has the seat, but nothing reaches its phone.
        bool deaf = false;
    };
    /// A seat's stake as the rules set it.
    struct Bettor {
        double stake = 0;
        /// Before the owner's last raise on seeing, which the master may not have heard when it gave a turn.
        double beforeRaise = -1;
        bool seen = false;
        bool raised = false;
        /// What the master fixed for this turn's chaal, once it has.
        double priced = -1;
        /// `priced` comes from a request forged on the seat, which its owner's copy never heard: the owner
        /// may ask again, after a look, and a master that heard the forged request may carry out that one.
        bool pricedByForgery = false;
        double forgedPrice = -1;
        /// Asked to double this turn's chaal.
        bool doubling = false;
    };
    struct RunningHand {
        qint64 pot = 0;
        std::map<int, Bettor> bettors;
        bool atPotLimit = false;
        QSet<int> players;
        /// Asked to pack or was packed; a forged request puts a seat here without packing it.
        QSet<int> mayBeOut;
        QSet<int> packedByMaster;
        QSet<int> shown;
        /// In the order that the master who turned them up last did so. Each client lists the seats from its
        /// own chair on, and a master that takes over a showdown starts it again.
        QList<int> showOrder;
        QString showOrderOf;
        QList<int> comparing;
        std::map<int, Hand> cards;
        QList<CardData> andarBaharCards;
        int matchedSide = 0;
        int turn = 0;
        bool turnPaid = false;
        /// The master broadcasts each second, so this measures how long it has done nothing else.
        int idleBroadcasts = 0;
    };

    void fromAnyone(const QString& sender, bool isMaster, const RoomCall& call);
    void fromController(bool isMaster, const RoomCall& call);
    void stakeRaised(int seat, double stake, bool byMaster);
    double stakeForTurn(int seat, bool countGone, unsigned unheard) const;
    void requireFreshDeal();
    void andarBaharBet(int seat, double amount, int side, int sideTotal);
    void fromMaster(const RoomCall& call);
    void followAndarBahar(const RoomCall& call);
    void stake(int seat, qint64 amount, const QString& reason);
    void turnGiven(int seat, double stake);
    void packedByMaster(int seat);
    void won(int seat, qint64 pot);
    void stateSent(const ManagerInfo& state);
    void requireDistinct(QList<CardData> cards);
    bool isOut(int seat) const;
    int inHand() const;
    bool beats(int seat, int other) const;
    bool anyPersonSeated() const;
    void movedAlone(bool passedOn);
    void heardByNobody(const QString& master, const QString& roundId, size_t index, double at);
    void excuseLoneMoves(const QString& master);

    const eTable kind_;
    Trace& trace_;
    DeckStats& deck_;
    TableInfo limits_;
    /// The cards of the last hand, to tell a deck that is not shuffled anew.
    QString lastDeal_;
    std::map<int, Chair> chairs_;
    RunningHand hand_;
    QString roundId_;
    QSet<QString> settledRounds_;
    QString master_;
    /// Somebody crashed since the last sign of a working master.
    bool crashPending_ = false;
    /// By master: the round of its last stake or win that nobody else seated at the table heard.
    struct LoneMove {
        QString roundId;
        /// Those of this round, by their place in `movements`, with the time of each.
        std::vector<std::pair<size_t, double>> moves;
    };
    std::map<QString, LoneMove> loneMoves_;
    /// The last moves that other people seated heard, or were about to: the room passes a move on, but one
    /// that is on its way to a phone whose link is cut then never arrives.
    struct HeardMove {
        QString master;
        QString roundId;
        size_t index;
        double at;
        QStringList listeners;
    };
    std::vector<HeardMove> onTheirWay_;
    /// By user: when its link was last cut while the room's answers to it were on their way.
    std::map<QString, double> answersLostAt_;
    /// The seat whose look was the last call heard, within the frame under way.
    int lookedAt_ = 0;
    /// The room passes the call under way on to the others: it drops one on an object that it no longer
    /// holds.
    bool callPassedOn_ = true;
};

} // namespace zorvik::sim
