/*
 * Switches the screens that lie over every scene and passes messages on to the popup. Most methods
 * only turn panels on or off, so several can be visible together unless a Hide method runs first.
 * Both logout confirmations, the panel's and the popup's, end in the same signal. passGate
 * compares the session's static values with this build and blocks the caller when they do not
 * allow play.
 */
#include "shell/ViewController.h"

#include "platform/device/Device.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "session/StaticValues.h"

namespace zorvik {

ViewController::ViewController(Device& device, Log& log, const StaticValues& values,
                               const AppSettings& settings)
    : PopupObject(this), signIn(this), device_(device), log_(log), values_(values), settings_(settings) {
    QuitYes.onClick([this] { OnlyQuitMessage(); });
    QuitNo.onClick([this] { QuitObject.active = false; });
    LogoutNo.onClick([this] { LogoutObject.active = false; });
    RatingClose.onClick([this] { HideRating(); });
    RewardedClose.onClick([this] { RewardedObject.active = false; });
    UpdateInBrowser.onClick([this] { UpdateAPK(); });
    connect(&LogoutYes, &Button::clicked, this, &ViewController::logoutConfirmed);
    connect(&PopupObject, &PopupController::logoutConfirmed, this, &ViewController::logoutConfirmed);

    // The signal reports only later changes, so a start without a network needs this first
    // reading.
    InternetObject.active = !device.networkReachable();
    connect(&device, &Device::networkReachableChanged, this,
            [this](bool reachable) { InternetObject.active = !reachable; });
}

void ViewController::ShowPopupMSG(MessageCode code, std::function<void()> callback) {
    PopupMessage message = cannedMessage(code, settings_);
    // An unknown code is logged, yet the popup still opens, with empty texts.
    if (message.Title.isEmpty())
        log_.info("NOTHING");
    message.Callback = std::move(callback);
    PopupObject.ShowMessage(message);
}

void ViewController::ShowBankPopupMSG(PopupMessage message, std::function<void()> callback, int kind) {
    // An empty callback must not wipe out the one the message already carries.
    if (callback)
        message.Callback = std::move(callback);
    PopupObject.ShowBankMessage(message, kind);
}

void ViewController::ShowWithdrawPopupMSG(PopupMessage message, std::function<void()> callback, int kind) {
    if (callback)
        message.Callback = std::move(callback);
    PopupObject.ShowWithdrawMessage(message, kind);
}

void ViewController::ShowRewardedAdsMessage(double coins) {
    RewardedText.text = "You got " + general(coins) + " reward Coins.";
    RewardedObject.active = true;
}

void ViewController::ShowLogin() {
    LoginObject.active = true;
    signIn.CanvasLogin_EnterMobile.active = true;
    device_.setOrientation(Orientation::Portrait);
}

void ViewController::HideAllScreen() {
    HideAllScreenExceptPopUp();
    // InternetObject is left out here and in the methods below; it keeps following the network
    // state.
    PopupObject.active = LogoutObject.active = QuitObject.active = false;
}

void ViewController::HideAllScreenExceptPopUp() {
    LoginObject.active = RegistrationObject.active = LoadingScreen.active = Rating.active = false;
    HideNavigationGroup();
}

void ViewController::HideNavigationGroup() {
    // Clears the sign-in canvases together with both gate screens, so a gate screen has to be
    // turned on after this call.
    signIn.hideCanvases();
    VersionObject.active = MaintenanceObject.active = false;
}

bool ViewController::passGate() {
    // Any difference counts as outdated, even a higher version on either side. The version also
    // wins over maintenance: if both apply, only VersionObject is shown.
    const bool outdated = values_.version != StaticValues::CurrentVersion;
    if (!outdated && values_.ismaintenance == 0)
        return true;
    // Has to come before the chosen screen is turned on, because it switches both gate screens
    // off. A passing gate returns earlier and leaves every panel as it was.
    HideAllScreen();
    (outdated ? VersionObject : MaintenanceObject).active = true;
    return false;
}

void ViewController::OnlyQuitMessage() {
    device_.quit();
    QuitObject.active = false;
}

void ViewController::UpdateAPK() {
    // Without an address the button does nothing.
    if (!values_.VersionUrl.isEmpty())
        device_.openAddress(values_.VersionUrl);
}

} // namespace zorvik
