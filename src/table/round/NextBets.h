#pragma once

#include <QString>

namespace zorvik {

class PlayerManager;
class ZeviVorudTable;
struct NextBit;
struct NextBitResponse;

/// One seat's posts to the game backend, and what their answers do to its balance.
class NextBets {
public:
    NextBets(ZeviVorudTable& table, PlayerManager& seat) : table_(table), seat_(seat) {}

    // These two post on a cash table only, and only from the client that controls the seat.

    /// An event that moves no money.
    void report(const QString& bidType);
    void reportMovement(double amount, const QString& sign, const QString& bidType);

    /// The master's post for the loser of a show, on every table kind.
    void reportLostShow();
    /// The controller's record of the dealt hand.
    void saveHand();

private:
    bool postsHere() const;
    NextBit makeBet(double amount, const QString& sign, const QString& bidType) const;
    void post(const NextBit& bet, bool movesMoney);
    void takeAnswer(const NextBit& bet, const NextBitResponse& answer, bool walletIsCurrent);
    void takeOwnWallet(const NextBit& bet, const NextBitResponse& answer);

    ZeviVorudTable& table_;
    PlayerManager& seat_;
    int movements_ = 0;
    int unansweredMovements_ = 0;
};

} // namespace zorvik
