#pragma once

#include "lobby/LobbyServices.h"
#include "platform/engine/Component.h"
#include "platform/rooms/RoomTypes.h"
#include "platform/ui/Controls.h"

namespace zorvik {

/// The state of a list of rooms with a start and a back control. The lobby does not show one at present.
class RoomPanelUI : public Component {
    Q_OBJECT
    ZORVIK_CONTROL(Panel, panelLoad, Shown::No)
    ZORVIK_CONTROL(Panel, contentParent, Shown::No)

public:
    struct Row {
        QString TextNum;
        QString TextName;
        QString TextScore;
    };

    explicit RoomPanelUI(const LobbyServices& services);

    /// Ignored for three seconds after each time. An empty list shows the room that the client is in.
    void ShowIntegrate(const std::vector<RoomInfo>& rooms);
    void OnBackButton();
    void OnStartButton() { OnRoomResponse(true); }
    void OnRoomResponse(bool isRoom);

    std::vector<Row> content;

private:
    void CanTup();

    LobbyServices services_;
    bool isTup = false;
};

} // namespace zorvik
