#pragma once

#include "session/eTable.h"
#include "session/records/UserRecords.h"

namespace zorvik {

/// What the lobby hands to the table scene, and the few facts that come back.
struct TableChoice {
    eTable currentTable = eTable::None;
    double bootAmount = 0;
    double chalLimit = 0;
    double potLimit = 0;
    QString _TableId;

    QString RoomCodeName; ///< The private-room code as typed.
    QString roomName;     ///< Filters the lobby's room list.
    QString FullRoomName; ///< While empty, no game is entered or left at the backend.
    QString NewRoomName;  ///< The current round id.
    bool isCreatedRoom = false;
    bool isJoinedRoom = false;
    bool GameExit = false; ///< A game was entered and its end has not been reported yet.

    int _howManyBot = 0;
    QList<UserInfo> botsServerData;
};

} // namespace zorvik
