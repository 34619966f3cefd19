#pragma once

#include "table/round/PlayerManager.h"

namespace zorvik {

class ZeviVorudTable;

/// The master's round on an Andar Bahar table: a joker, two turns of bets, then cards until one matches.
class AndarBaharRound {
public:
    explicit AndarBaharRound(ZeviVorudTable& table) : table_(table) {}

    /// Ends the betting turn of a seat, with a bet on `side` or, for side 0, without one.
    static void sendBet(PlayerManager& seat, int side, int amount);

    /// Starts an idle table in 3 s.
    void startIfReady();
    /// Starts a round; the bets of an unfinished one go back to their seats.
    void GrabJokerCard();
    void FinishedTurn(PlayerManager& seat, int side, int add);
    /// Moves on if no seat is still betting.
    void checkAllFinished();

private:
    Routine GetJoker();
    void openBets(int stage);
    void GrabAndarBaharCard();
    Routine _FindJokerCard();
    CardData drawTo(QList<CardData>& pile);

    ZeviVorudTable& table_;
};

} // namespace zorvik
