/*
 * Builds the shell's controllers, connects their signals and takes the app from launch to the
 * lobby or the login screen. Start() ends in Init(), which waits for the cloud and then lets
 * CheckLogin() either resume the stored sign-in or ask for a number. From there signals lead on:
 * an offered update opens the pop-up, and an up-to-date app loads the lobby. Both look at the
 * LOGGED preference first, because a logout can come before the answer.
 */
#include "shell/AppManager.h"

#include "platform/device/Platform.h"
#include "platform/engine/Scenes.h"
#include "platform/storage/Credentials.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "session/PlayerSave.h"
#include "shell/Utils.h"

namespace zorvik {
namespace {

// Any value other than NONE counts as signed in. The preference is read afresh on each call, so
// handlers see a logout that happened while their request was out.
bool isSignedIn(const Platform& platform) {
    return platform.preferences.GetInt(Utils::LOGGED) != Utils::NONE;
}

} // namespace

// Members are built in the order the class declares them, whatever the order of this list.
// APP_SETTINGS and VIEW_CONTROLLER must therefore be declared before the members that take them,
// or parts of them such as `signIn._EnterMobile`, as arguments.
AppManager::AppManager(Platform& platform, PlayerSave& session, CloudClient& cloud, SceneManager& scenes)
    : Component(platform.scheduler), APP_SETTINGS(AppSettings::load(platform.settings)),
      VIEW_CONTROLLER(platform.device, platform.log, session.values, APP_SETTINGS),
      CLOUD_CONTROLLER(platform.scheduler, platform.log, cloud, session),
      DEVICE_CONTROLLER(platform.scheduler, APP_SETTINGS), USER_SETTINGS(*this, platform, session, scenes),
      LOGIN_CONTROLLER(VIEW_CONTROLLER, session.values, APP_SETTINGS),
      REGISTRATION_CONTROLLER(VIEW_CONTROLLER, APP_SETTINGS),
      routing(platform, session, VIEW_CONTROLLER, scenes),
      phoneSignIn(platform.device, session, VIEW_CONTROLLER, routing),
      smsReceiver(platform, VIEW_CONTROLLER.signIn._EnterMobile),
      updatePopup(platform, VIEW_CONTROLLER, scenes),
      downloader(platform, session.values, VIEW_CONTROLLER.VersionObject),
      tips(platform.scheduler, VIEW_CONTROLLER.LoadingScreen), sound(platform),
      contactLink(this, "contactLink", platform.device, HyperTextMode::Email,
                  platform.settings.text("contact/email")),
      platform_(platform), session_(session) {
    // A confirmed logout and the way back from a sign-in share this one path, so both clear the
    // same state.
    const auto logout = [this] { USER_SETTINGS.Logout(); };
    connect(&VIEW_CONTROLLER, &ViewController::logoutConfirmed, this, logout);
    connect(&routing, &SignInRouting::backToLogin, this, logout);
    connect(this, &AppManager::loggedOut, &routing, &SignInRouting::abandon);
    connect(this, &AppManager::loggedOut, &phoneSignIn, &PhoneSignIn::reset);
    connect(this, &AppManager::loggedOut, &sound, &SoundOptions::storeMissingChoices);
    connect(&routing, &SignInRouting::devicePassedOn, &sound, &SoundOptions::storeMissingChoices);
    connect(&CLOUD_CONTROLLER, &CloudController::ready, this, &AppManager::WaitForCloudReady);
    connect(&smsReceiver, &SmsOtpReceiver::fetchOtpNumber, &phoneSignIn,
            &PhoneSignIn::SmsOtpReceiver_fetchOtpNumber);

    connect(&session.signIn, &SignInApi::signedIn, this, &AppManager::signedIn);
    // The OTP screen stays up during the update check, so its back button can log out before the answer.
    connect(&session.signIn, &SignInApi::updateOffered, this,
            [this](const RootOfApplicationUpdateResponse& update) {
                if (isSignedIn(platform_))
                    updatePopup.ShowMe(update);
            });
    // Without the check, an answer that arrives after a logout would open the lobby with nobody
    // signed in.
    connect(&session.signIn, &SignInApi::upToDate, this, [this, &scenes] {
        if (isSignedIn(platform_))
            scenes.LoadScene(SceneId::Lobby);
    });
    connect(&session.account, &AccountApi::avatarRefused, &VIEW_CONTROLLER, &ViewController::HideLoading);
    connect(&scenes, &SceneManager::loaded, &sound,
            [this](SceneId id) { sound.setMusicWanted(id != SceneId::Table); });
}

// Init() comes last: if the cloud is already up, it runs straight into the login check, and the
// SMS receiver and the sound should be running by then.
void AppManager::Start() {
    smsReceiver.Start();
    sound.Start();
    Init();
}

// waitingForCloud_ is not set here, so the cloud's ready signal starts no login check.
void AppManager::StartWithoutSignIn() {
    sound.Start();
    CLOUD_CONTROLLER.InitCloud();
}

void AppManager::Init() {
    VIEW_CONTROLLER.HideAllScreen();
    VIEW_CONTROLLER.ShowLoading();
    CLOUD_CONTROLLER.InitCloud();
    // A ready signal raised inside InitCloud() would find the flag still unset and be ignored. The
    // direct call below catches that case, and a cloud that was up before.
    waitingForCloud_ = true;
    WaitForCloudReady();
}

// Reached from Init() and from the ready signal, in either order. Clearing the flag before the
// check means one Init() leads to one CheckLogin(), even if the signal comes again.
void AppManager::WaitForCloudReady() {
    if (!waitingForCloud_ || !CLOUD_CONTROLLER.IsCloudInited())
        return;
    waitingForCloud_ = false;
    CheckLogin();
}

void AppManager::CheckLogin() {
    if (isSignedIn(platform_)) {
        // The stored id can be read only once the load has finished, so the choice between
        // resuming and asking is made in the callback.
        platform_.credentials.load(guard([this] {
            if (!platform_.credentials.read(AppSettings::LoginSaveKey).isEmpty())
                return AutoLogin();
            // Without a secret service nothing was kept to sign in with. That is no logout: the daily
            // reward and the offers' days stay with the device.
            platform_.preferences.SetInt(Utils::LOGGED, Utils::NONE);
            askForNumber();
        }));
        // Without this return the login screen would appear while the credentials are still
        // loading.
        return;
    }
    askForNumber();
}

void AppManager::askForNumber() {
    VIEW_CONTROLLER.HideLoading();
    VIEW_CONTROLLER.ShowLogin();
}

// Needs loaded credentials with a stored user id. It opens no scene itself; the lobby follows when
// SignInApi reports that the app is up to date.
void AppManager::AutoLogin() {
    StaticValues& values = session_.values;
    values.UserId = platform_.credentials.read(AppSettings::LoginSaveKey);
    values.mobileVerificationId = platform_.credentials.read(AppSettings::PasswordSaveKey);

    // Apart from the user id just read, these values are whatever the session state holds now,
    // before the backend has answered.
    LocalSave& save = session_.save;
    save.SaveUserName(values.UserNameValue);
    save.SaveNewName(values.displayName);
    save.SaveMobileId(values.phoneNumberWithoutPrefix);
    save.SaveEmail(values.Email);
    save.SaveUserId(values.UserId);
    save.SaveDistributionId(values.MyReferralCode);
    save.SaveGender("Male");
    save.SavePassword(values.UserId);

    session_.offers.GetBannerDetails(values.UserId);
    routing.requestUser(values.UserId, values.mobileVerificationId, SignInRouting::verified);
}

} // namespace zorvik
