/*
 * Works out stakes from plain numbers alone, without reading or changing the table.
 */
#include "table/round/Stakes.h"

#include "table/protocol/Amounts.h"

#include <algorithm>

namespace zorvik {

double stakeForTurn(const StakeSituation& situation) {
    const auto& [hasSeen, own, blind, chaal, boot, limit] = situation;
    // With blind 10 and chaal 30, a seen seat goes for 30 and a blind one for 15. With both at 10
    // it is 20 and 10.
    const double going = hasSeen ? (blind >= chaal ? 2 * blind : chaal) : (chaal > blind ? chaal / 2 : blind);
    const double stake = wholePaise(capped(going, limit));
    // A capped stake below the seat's own gives way to the larger of boot and own stake.
    return stake > 0 && stake >= own ? stake : std::max(boot, own);
}

double stakeOnSeeing(double ownStake, double highestChaal, double chalLimit) {
    return capped(highestChaal > ownStake ? highestChaal : 2 * ownStake, chalLimit);
}

} // namespace zorvik
