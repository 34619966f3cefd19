#pragma once

#include "table/round/PlayerManager.h"

namespace zorvik {

class ZeviVorudTable;

/// Whose turn it is, and on the master, passing it on.
class Turns {
public:
    explicit Turns(ZeviVorudTable& table) : table_(table) {}

    /// The seat that was last given the turn in the running hand, unless it has left.
    Seat holder() const;
    /// Gives the turn to the next seat in the hand; with one left, or none, the hand ends.
    void NextPlayerStep();
    /// Forgets the turn and whatever was under way in it.
    void clear();

private:
    Seat CheckPlayerIds() const;
    void giveTurn(PlayerManager& seat);

    ZeviVorudTable& table_;
};

} // namespace zorvik
