/*
 * Turns a room list into rows for display, leaves the room on Back and loads the table scene on
 * Start if the client is in a room. isTup and a three-second timer hold off further updates and
 * keep the load panel up.
 */
#include "lobby/matching/RoomPanelUI.h"

#include "platform/engine/Scenes.h"
#include "platform/rooms/RoomClient.h"
#include "session/PlayerSave.h"

namespace zorvik {
namespace {

RoomPanelUI::Row rowOf(const RoomInfo& room, size_t index) {
    return {QString::number(index + 1), room.name,
            QString("%1/%2").arg(room.playerCount).arg(room.maxPlayers)};
}

} // namespace

RoomPanelUI::RoomPanelUI(const LobbyServices& services)
    : Component(services.platform.scheduler), services_(services) {}

void RoomPanelUI::ShowIntegrate(const std::vector<RoomInfo>& rooms) {
    if (std::exchange(isTup, true))
        return;
    after(3, [this] { CanTup(); });
    panelLoad.SetActive(true);
    contentParent.SetActive(true);
    // With an empty list and no room entered, the earlier rows stay.
    if (rooms.empty()) {
        if (services_.rooms.inRoom())
            content = {rowOf(services_.rooms.room(), 0)};
        return;
    }
    content.clear();
    for (size_t i = 0; i < rooms.size(); ++i) {
        // Rows keep their number from the full list, so matches at positions 0 and 2 are numbered
        // 1 and 3. An empty room name matches every room.
        if (rooms[i].name.contains(services_.session.choice.roomName))
            content.push_back(rowOf(rooms[i], i));
    }
}

void RoomPanelUI::OnBackButton() {
    if (services_.rooms.leaveRoom(true))
        services_.session.choice.roomName.clear();
}

void RoomPanelUI::OnRoomResponse(bool isRoom) {
    if (isRoom && services_.rooms.inRoom())
        services_.scenes.LoadScene(SceneId::Table);
}

void RoomPanelUI::CanTup() {
    panelLoad.SetActive(false);
    isTup = false;
}

} // namespace zorvik
