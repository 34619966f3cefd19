#pragma once

namespace zorvik {

class ZeviVorudTable;
class PlayerManager;

/// The end of a hand on the master: the pot goes to the winner or is reported lost.
class Settlement {
public:
    explicit Settlement(ZeviVorudTable& table) : table_(table) {}

    /// The master is to be offered the out-of-limit panel during the countdown.
    bool showOutofLimitPopUp = false;

    void PlayerWinGame(PlayerManager& winner);
    /// The only seat left in the hand wins; with any other number the pot is reported lost.
    void endHand();
    /// Clears the round and, with two seats or more, counts down to the next hand.
    void ResetGame();

private:
    void clearRound();
    void prepareNextHand(bool goesOn);
    void SetFirstPlayerStepByCurrentStepId();

    ZeviVorudTable& table_;
};

} // namespace zorvik
