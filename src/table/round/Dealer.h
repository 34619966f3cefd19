#pragma once

#include "table/round/PlayerManager.h"

namespace zorvik {

class ZeviVorudTable;

/// The master's way into a hand: the countdown, the boot and the deal.
class Dealer {
public:
    explicit Dealer(ZeviVorudTable& table) : table_(table) {}

    /// Starts an idle table in 3 s, if two active players are seated.
    void startIfReady();
    void GiveCardsToPlayersFromPlayerUIOnceOnly();
    void GiveCardsToPlayers();
    /// Deals again an interrupted hand whose boot has been paid. Complete hands stand.
    void dealAgain();
    void startCountdown();

private:
    Routine GiveMovingCards();
    Routine NextGameGlobalInformation();
    void readySeats();
    bool canPlay() const;
    void goIdle();
    void takeBoot();
    int dealerIndex() const;
    Routine askFairPlay(std::function<void(bool)> answered);
    void showCountdown(int secondsLeft);

    ZeviVorudTable& table_;
};

} // namespace zorvik
