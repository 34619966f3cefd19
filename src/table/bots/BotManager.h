#pragma once

#include "table/bots/BotDecision.h"
#include "table/round/PlayerManager.h"

namespace zorvik {

/// Plays the computer players on the master: waits a moment, shows each its own view of the table, and
/// sends what it decides.
class BotManager : private Component {
public:
    explicit BotManager(ZeviVorudTable& table);

    void SetBotTurn(PlayerManager& seat);
    void OnReceiveSideShow(PlayerManager& seat);
    /// This client has already taken up the seat's current turn.
    bool isPlaying(const PlayerManager& seat) const;
    void stop();

private:
    BotView viewOf(PlayerManager& seat) const;
    void _Calculate(PlayerManager& seat);
    void _CalculateSideShow(PlayerManager& seat);
    /// Replaces the pending thought; there is only ever one seat to move or to answer.
    void think(double least, double most, PlayerManager& seat, void (BotManager::*decide)(PlayerManager&));

    ZeviVorudTable& table_;
    int playing_ = 0;
};

} // namespace zorvik
