#pragma once

#include "lobby/LobbyServices.h"
#include "platform/rooms/RoomTypes.h"
#include "session/eTable.h"

namespace zorvik {

/// Joins the listed room of this kind and the chosen boot whose creator has the distribution id
/// `uniqueId`, or creates one under the player's own id. The lobby's private tables go by code instead.
void joinOrCreateNamedRoom(const LobbyServices& services, const std::vector<RoomInfo>& roomList, eTable kind,
                           const QString& uniqueId);

} // namespace zorvik
