/*
 * Takes a signed-in user off the device and leads back to the phone-number screen. Logout runs the
 * whole sequence in one go, except for a last step that AfterLogout schedules two seconds later.
 * The order matters, because Init may sign in again and listeners may still need the user.
 */
#include "shell/SettingsController.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/engine/Scenes.h"
#include "platform/storage/Credentials.h"
#include "platform/storage/Preferences.h"
#include "session/PlayerSave.h"
#include "shell/AppManager.h"
#include "shell/Utils.h"

namespace zorvik {

SettingsController::SettingsController(AppManager& hub, Platform& platform, PlayerSave& session,
                                       SceneManager& scenes)
    : Component(platform.scheduler), hub_(hub), platform_(platform), session_(session), scenes_(scenes) {}

void SettingsController::Logout() {
    // Comes before AfterLogout calls Init, so that neither stored credential is left for an
    // automatic sign-in.
    deleteStoredData();
    hub_.DEVICE_CONTROLLER.StopOnlineChecker();
    hub_.CLOUD_CONTROLLER.RemovePushNotificationEvents();
    // Emitted while CLOUD_USER is still set, so directly connected slots can read who is leaving.
    emit hub_.LOGIN_CONTROLLER.OnLogoutEvent();
    AfterLogout();
    hub_.USER_PROFILE.ClearUser();
    hub_.CLOUD_CONTROLLER.ClearDeviceToken();
    hub_.VIEW_CONTROLLER.ShowLogin();
    // Again, because whatever followed the reset may have saved something.
    deleteStoredData();
    session_.save.ResetData();
    emit hub_.loggedOut();
}

void SettingsController::deleteStoredData() {
    platform_.preferences.DeleteAll();
    platform_.preferences.Save();
    platform_.credentials.remove(AppSettings::LoginSaveKey);
    platform_.credentials.remove(AppSettings::PasswordSaveKey);
}

void SettingsController::AfterLogout() {
    session_.values.resetForLogout();
    hub_.VIEW_CONTROLLER.signIn.ClearText();
    hub_.Init();
    scenes_.LoadScene(SceneId::EmptyScene);
    // Drops a wait left by an earlier logout before a new one starts.
    stopAll();
    after(2, [this] { WaitFor2SecFoRPhone(); });
}

// The logout deleted LOGGED, which reads as NONE when absent, so another value means a new sign-in
// during the two seconds.
void SettingsController::WaitFor2SecFoRPhone() {
    // Somebody quick is in the lobby by now, which must not be turned.
    if (platform_.preferences.GetInt(Utils::LOGGED) != Utils::NONE)
        return;
    hub_.smsReceiver.CallFromSignOut();
    platform_.device.setOrientation(Orientation::Portrait);
}

} // namespace zorvik
