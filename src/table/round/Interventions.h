#pragma once

#include "table/round/PlayerManager.h"

namespace zorvik {

/// Ways for a scene to step into a table by hand. The round itself uses none of them.
class Interventions {
public:
    explicit Interventions(ZeviVorudTable& table) : table_(table) {}

    // On the master, during the turns of a hand.

    /// Packs the turn holder, and the hand goes on as after any pack.
    void PlayerDontMakeStep();
    /// Takes the turn from its holder and gives it to the next seat.
    void PreviousNextPlayerStep();
    /// Picks the hand up again in a second, as after a departure.
    void DetectPlayersAfterDestroy();
    /// Declines for the seat that has yet to answer a side show.
    void WaitForSixSecond();
    /// Notes the display position of the turn holder, unless it has packed.
    void OnPlayerId();
    /// Relays a chat line to every seat.
    void AddChat(const QString& text, int order);

    // On any client.

    /// Twice the stake for a seen seat behind a blind one, otherwise the stake.
    double CalculatePlayersBoot(const PlayerManager& seat) const;
    /// 0 for a card that the seat doesn't hold.
    static int GetCurrentRankCard(const PlayerManager& seat, int index);
    /// Turns the seat's cards face down again.
    void ShowCardOff(PlayerManager& seat);
    void ShowCardAfterLastHand(PlayerManager& seat);
    /// Tells a player who sits out a running hand to wait; each call moves the dots on.
    void Update2();

private:
    bool isInTurns() const;

    ZeviVorudTable& table_;
    Task refreshPlayers_;
    int dots_ = 0;
};

} // namespace zorvik
