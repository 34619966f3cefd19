#pragma once

#include "session/KeptBets.h"
#include "session/NextBetOutbox.h"

#include <QSet>
#include <QString>

namespace zorvik {

class PlayerManager;
struct PlayerData;
class ZeviVorudTable;

/// One seat's posts to the game backend, and what their answers do to its balance.
///
/// Each event is named the same on every client, so that the master can post it for a seat whose own client
/// is gone: "<round id>/<mobile>/S<pot before the stake, in paise>" for a stake, ".../Winner" for a win, and
/// ".../<bid type>" for an event that moves no money.
class NextBets {
public:
    NextBets(ZeviVorudTable& table, PlayerManager& seat) : table_(table), seat_(seat) {}

    // These three post on a cash table only, and only from the client that controls the seat. Every copy
    // remembers the stakes and wins.

    /// An event that moves no money.
    void report(const QString& bidType);
    /// Called before the pot takes the stake.
    void reportStake(double amount, const QString& bidType);
    void reportWin(double pot);

    /// The master's post for the loser of a show, on every table kind.
    void reportLostShow();
    /// The controller's record of the dealt hand.
    void saveHand();

    /// The stakes and wins of this seat that this client has seen in the last few rounds, oldest first.
    const QList<NextBit>& seen() const { return seen_; }
    /// Those of them that the room is known to have passed on: what this client moved as the master counts
    /// only once the room has delivered it.
    QList<NextBit> known() const;
    QList<NextBit> undelivered() const;

    static constexpr int roundsRemembered = KeptBets::rounds;

    /// A bet of `player`'s, posted as user `id`, in the running round.
    static NextBit betOf(const ZeviVorudTable& table, const PlayerData& player, const QString& id,
                         double amount, const QString& sign, const QString& bidType, const QString& event);
    /// The event of a stake that the pot took when it held `potBefore`.
    static QString stakeEvent(double potBefore);

private:
    bool postsHere() const;
    NextBit makeBet(double amount, const QString& sign, const QString& bidType, const QString& event) const;
    void remember(const NextBit& bet);
    void becameKnown(const NextBit& bet);
    QList<NextBit> seenDelivered(bool delivered) const;
    void post(const NextBit& bet, bool movesMoney);
    void takeAnswer(const NextBit& bet, const Outcome<NextBitResponse>& outcome, bool walletIsCurrent);
    void takeOwnWallet(const NextBit& bet, const NextBitResponse& answer);
    void takeRefusal(const NextBit& bet, const NextBitResponse& answer);

    ZeviVorudTable& table_;
    PlayerManager& seat_;
    QList<NextBit> seen_;
    QSet<QString> undelivered_; // event ids
    int movements_ = 0;
    int unansweredMovements_ = 0;
};

} // namespace zorvik
