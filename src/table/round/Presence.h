#pragma once

#include "platform/rooms/RoomClient.h"

namespace zorvik {

class ZeviVorudTable;
class PlayerManager;

/// What the players tell each other beside the game: pauses, chat lines and destroy notices.
class Presence {
public:
    explicit Presence(ZeviVorudTable& table) : table_(table) {}

    bool isPaused() const { return paused_; }
    void OnApplicationPause(bool paused);
    /// A seat was paused or resumed.
    void PauseActivity(PlayerManager& seat);

    void receive(const RoomEvent& event);
    void OnStateChanged(RoomState previous, RoomState current);
    /// Raises the destroy notice about the own user.
    void CallOnDestroy2();
    /// The master reports a turn holder that is said to be gone, once in a turn.
    void DestroyActivityEvent(const QString& userId);
    QString ownName() const;

private:
    ZeviVorudTable& table_;
    bool paused_ = false;
};

} // namespace zorvik
