#pragma once

#include "session/PlayerSave.h"

namespace zorvik::test {

/// Has a computer player lent to `room` stake `amount` (at most 1,024) in `round` at the backend, so that a
/// win there has money to come from. Calls `staked` once the stake is booked.
void stakeForAComputerPlayer(Http& http, PlayerSave& session, double amount, const QString& room,
                             const QString& round, std::function<void()> staked);

} // namespace zorvik::test
