#pragma once

#include "platform/device/Platform.h"

namespace zorvik {

class PlayerSave;
class RoomClient;
class SceneManager;
class ViewController;

/// What the lobby uses of its client. All of it outlives the lobby.
struct LobbyServices {
    Platform& platform;
    PlayerSave& session;
    ViewController& screens;
    RoomClient& rooms;
    SceneManager& scenes;
};

} // namespace zorvik
