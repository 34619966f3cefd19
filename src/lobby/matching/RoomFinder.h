#pragma once

#include "lobby/LobbyServices.h"
#include "platform/engine/Component.h"
#include "platform/rooms/RoomTypes.h"
#include "platform/ui/Controls.h"
#include "session/eTable.h"

namespace zorvik {

struct TableChoice;

/// Connects to the room service and gets the player into the room of the chosen table.
class RoomFinder : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Panel, panelLoad, Shown::No)
    ZORVIK_CONTROL(Panel, PanelEnterCode, Shown::No)
    ZORVIK_CONTROL(Input, JoinRoomCode)
    ZORVIK_CONTROL(Button, EnterCodeButton, "Enter code")
    ZORVIK_CONTROL(Button, JoinCodeButton, "Join table")
    ZORVIK_CONTROL(Button, CancelCodeButton, "Cancel")

public:
    static constexpr int seatsPerTable = 5;

    explicit RoomFinder(const LobbyServices& services);

    void Start();
    /// Connects, unless that is under way, and then runs `operation`. Only the last one asked for waits.
    void whenConnected(std::function<void()> operation);
    void clearPending() { pending_ = {}; }

    void CreateOrJoinGame(eTable kind);
    void JoinRoomAndStartGame();
    void IsCreateRoom(const QString& kindName);

    void CreatePrivateRoom(eTable kind);
    void OpenEnterCode();
    void OnJoinRoomCode(const QString& input);
    void NewJoinPrivateRoom();
    void LeavePrivateRoom();
    /// Shows the wait for a table of this kind, for five seconds at most; asks for no room itself.
    void CreateOrJoinPrivateGame(eTable kind);
    void ForceQuit();

signals:
    void joiningByCode();

private:
    void onConnected();
    void onDisconnected();
    void onJoinFailed(const QString& message);

    LobbyServices services_;
    TableChoice& choice_;
    RoomClient& rooms_;
    std::function<void()> pending_;
    Task forceQuit_;
};

} // namespace zorvik
