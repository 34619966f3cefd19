#pragma once

#include "platform/engine/Component.h"

namespace zorvik {

class AppManager;
class PlayerSave;
class SceneManager;
struct Platform;

/// The logout: leaves nothing of the user on the device, and ends on the phone-number screen.
class SettingsController : public Component {
public:
    SettingsController(AppManager& hub, Platform& platform, PlayerSave& session, SceneManager& scenes);

    void Logout();
    /// Deletes every stored preference and the two credentials of the automatic sign-in.
    void deleteStoredData();

private:
    void AfterLogout();
    void WaitFor2SecFoRPhone();

    AppManager& hub_;
    Platform& platform_;
    PlayerSave& session_;
    SceneManager& scenes_;
};

} // namespace zorvik
