#pragma once

#include "table/round/PlayerManager.h"

namespace zorvik {

class ZeviVorudTable;

/// The master's comparisons of hands: show, side show and pot limit. Each can be started again from the
/// round state alone, as a new master has to.
class Showdown {
public:
    explicit Showdown(ZeviVorudTable& table) : table_(table) {}

    /// A show when two are left in the hand, otherwise a side show.
    void StartSideShow(PlayerManager& requester);
    void AcceptSideShow();
    void DeclineSideShow();
    /// Declines at a change of master, closing the open question.
    void MasterDeclineSideShow();

    void runShow();
    void runAcceptedSideShow();
    void runPotLimit();

private:
    void askForSideShow(PlayerManager& requester, PlayerManager& receiver);
    Routine SideShowCorotine(Seat requester, Seat partner);
    Routine AcceptShowCorotine(Seat requester, Seat receiver);
    Routine RisePotLimit();
    /// Announces the winner, packs the loser and returns the loser. A tie goes against the requester.
    Seat compare(const Seat& requester, const Seat& partner, const QString& announcement);

    ZeviVorudTable& table_;
};

} // namespace zorvik
