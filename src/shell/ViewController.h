#pragma once

#include "shell/PopupController.h"
#include "shell/signin/SignInScreens.h"

namespace zorvik {

class Device;
class Log;
class StaticValues;

/// The screens that lie over every scene: loading, popups, confirmations, the sign-in and the gate's screens.
///
///     view.ShowPopupMessage({"Error", "No such room"});
///     view.ShowWithdrawPopupMSG({.Message = text}, guard([this] { confirm(); }), 2);
class ViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_MEMBER(zorvik::PopupController, PopupObject)
    ZORVIK_MEMBER(zorvik::SignInScreens, signIn)
    ZORVIK_CONTROL(Panel, LoadingScreen, Shown::No)
    ZORVIK_CONTROL(Panel, LoginObject, Shown::No)
    ZORVIK_CONTROL(Panel, RegistrationObject, Shown::No)
    ZORVIK_CONTROL(Panel, Rating, Shown::No)
    ZORVIK_CONTROL(Panel, InternetObject, Shown::No)
    ZORVIK_CONTROL(Panel, VersionObject, Shown::No)
    ZORVIK_CONTROL(Panel, MaintenanceObject, Shown::No)
    ZORVIK_CONTROL(Panel, QuitObject, Shown::No)
    ZORVIK_CONTROL(Panel, LogoutObject, Shown::No)
    ZORVIK_CONTROL(Panel, RewardedObject, Shown::No)
    ZORVIK_CONTROL(Label, RewardedText)
    ZORVIK_CONTROL(Button, QuitYes)
    ZORVIK_CONTROL(Button, QuitNo)
    ZORVIK_CONTROL(Button, LogoutYes)
    ZORVIK_CONTROL(Button, LogoutNo)
    ZORVIK_CONTROL(Button, RatingClose)
    ZORVIK_CONTROL(Button, RewardedClose)
    ZORVIK_CONTROL(Button, UpdateInBrowser)
public:
    ViewController(Device& device, Log& log, const StaticValues& values, const AppSettings& settings);

    void ShowLoading() { LoadingScreen.active = true; }
    void HideLoading() { LoadingScreen.active = false; }
    bool isLoading() const { return LoadingScreen.active; }

    // See `PopupController` for the window that each opens. A `callback` replaces the message's own.
    void ShowPopupMessage(const PopupMessage& message) { PopupObject.ShowMessage(message); }
    void ShowPopupMessage(const PopupMessage& message, int kind) { PopupObject.ShowMessage(message, kind); }
    void ShowPopupMSG(MessageCode code, std::function<void()> callback = {});
    void ShowBankPopupMSG(PopupMessage message, std::function<void()> callback, int kind);
    void ShowWithdrawPopupMSG(PopupMessage message, std::function<void()> callback, int kind);
    /// Brings the popup back with the window it had last.
    void ShowError(const PopupMessage&) { PopupObject.active = true; }
    void HidePopupMessage() { PopupObject.active = false; }

    void ShowQuitMessage() { QuitObject.active = true; }
    void ShowRating() { Rating.active = true; }
    void HideRating() { Rating.active = false; }
    void ShowLogoutMessage() { LogoutObject.active = true; }
    void ShowVersion() { VersionObject.active = true; }
    void ShowMaintenance() { MaintenanceObject.active = true; }
    void ShowRewardedAdsMessage(double coins);
    /// The phone-number screen, in portrait.
    void ShowLogin();
    void HideLogin() { LoginObject.active = false; }

    void HideAllScreen();
    /// Leaves the popup and the quit and logout confirmations.
    void HideAllScreenExceptPopUp();
    void HideNavigationGroup();

    /// The version and maintenance gate. When it is closed, its screen replaces all others.
    [[nodiscard]] bool passGate();

signals:
    void logoutConfirmed();

private:
    void OnlyQuitMessage();
    void UpdateAPK();

    Device& device_;
    Log& log_;
    const StaticValues& values_;
    const AppSettings& settings_;
};

} // namespace zorvik
