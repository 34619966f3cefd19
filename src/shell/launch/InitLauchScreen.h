#pragma once

#include "platform/engine/Scenes.h"
#include "session/SignInApi.h"
#include "session/records/UserRecords.h"
#include "shell/launch/LaunchRegistration.h"

namespace zorvik {

class RoomClient;

/// The older start screen: sign-in by mobile number and password, and registration. It leads straight to the
/// lobby, past the gate and the update check.
class InitLauchScreen : public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Button, LoginButton)
    ZORVIK_CONTROL(Button, RegisterButton)
    ZORVIK_CONTROL(Panel, panelLoad, Shown::No)
    ZORVIK_CONTROL(Panel, Panel_Login)
    ZORVIK_CONTROL(Panel, Panel_Register, Shown::No)
    ZORVIK_CONTROL(Panel, Panel_UserIsBlocked, Shown::No)
    ZORVIK_CONTROL(Button, CloseBlocked)
    ZORVIK_CONTROL(Input, LInputMobile)
    ZORVIK_CONTROL(Input, LInputPassword)
    /// Why the password was refused, or the sign-in failed.
    ZORVIK_CONTROL(Label, PasswordRefusal)
    ZORVIK_CONTROL(Button, SignInButton)
    /// A new password waits for the code that the backend sent to its number.
    ZORVIK_CONTROL(Panel, Panel_Code, Shown::No)
    ZORVIK_CONTROL(Label, CodePrompt)
    ZORVIK_CONTROL(Input, LInputCode)
    ZORVIK_CONTROL(Button, ConfirmCodeButton)
    ZORVIK_CONTROL(Button, ResendCodeButton)
    ZORVIK_MEMBER(zorvik::LaunchRegistration, registration)
public:
    InitLauchScreen(Platform& platform, PlayerSave& session, RoomClient& rooms, SceneManager& scenes);

    QUrl view() const override { return QUrl("qrc:/qml/Zorvik/Shell/LaunchView.qml"); }
    void Start() override;

    void SaveNewName(const QString& name);
    /// Time stands still while the player is hidden.
    void OnHidePlayer(bool shown) { scheduler().setPaused(!shown); }

private:
    void WaitForOne();
    /// Signs in with the stored user id and verification id, as the phone sign-in's automatic sign-in does,
    /// so that a start never counts as a wrong password.
    void signInAsSaved();
    void showTab(Panel& tab);
    void OnSignIn();
    void GetUser(const QString& mobile, const QString& password, const QString& code = {});
    /// Shows the wait, and gives the callback that ends it.
    SignInApi::OnLogin beginRequest(bool codeSignsIn);
    void askForCode(const QString& prompt);
    void OnConfirmCode();
    void endWait();
    void OnLoginResponse(const std::optional<ServerUserDetailsResponseAddPot>& answer);
    void LoadSceneMainMenu();
    void playClick();

    Platform& platform_;
    PlayerSave& session_;
    RoomClient& rooms_;
    SceneManager& scenes_;
    /// The code on show answers the automatic sign-in, whose stored id the backend did not take: it proves
    /// the number by itself, without a password.
    bool codeSignsIn_ = false;
};

} // namespace zorvik
