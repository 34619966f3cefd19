#pragma once

namespace zorvik {

/// What the stake of a new turn depends on.
struct StakeSituation {
    bool hasSeen = false;
    double ownStake = 0;
    double highestBlind = 0;
    double highestChaal = 0;
    double boot = 0;
    double chalLimit = 0;
};

/// Seen players pay double the blind stake, blind players half the seen stake; a stake never falls.
double stakeForTurn(const StakeSituation& situation);
/// The stake of a seat that has just looked at its cards.
double stakeOnSeeing(double ownStake, double highestChaal, double chalLimit);

} // namespace zorvik
