/*
 * Drives the start screen from launch to the lobby. Start connects to the room service, and after
 * a delay a stored user id, if there is one, signs in by itself. Requests pass through
 * beginRequest, which shows the wait and notes in codeSignsIn_ whether this is the automatic
 * sign-in or one by password; confirming and resending a code follow that flag. The answers meet
 * in OnLoginResponse, where the status leads to the lobby, the blocked notice, the registration,
 * the code panel or an error text.
 */
#include "shell/launch/InitLauchScreen.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/media/Audio.h"
#include "platform/rooms/RoomClient.h"
#include "platform/storage/Credentials.h"
#include "session/PlayerSave.h"
#include "session/UserMirror.h"
#include "shell/signin/SignInTexts.h"

namespace zorvik {
namespace {
constexpr char gameVersion[] = "v0.15";
}

InitLauchScreen::InitLauchScreen(Platform& platform, PlayerSave& session, RoomClient& rooms,
                                 SceneManager& scenes)
    : Scene(platform.scheduler), registration(platform, session, panelLoad), platform_(platform),
      session_(session), rooms_(rooms), scenes_(scenes) {
    LoginButton.onClick([this] { showTab(Panel_Login); });
    RegisterButton.onClick([this] { showTab(Panel_Register); });
    CloseBlocked.onClick([this] { Panel_UserIsBlocked.active = false; });
    SignInButton.onClick([this] { OnSignIn(); });
    // Submitting the field takes the same path as the button.
    connect(&LInputPassword, &Input::submitted, &SignInButton, &Button::click);
    ConfirmCodeButton.onClick([this] { OnConfirmCode(); });
    connect(&LInputCode, &Input::submitted, &ConfirmCodeButton, &Button::click);
    // The code's SMS fills the field, as on the phone sign-in; the user confirms it.
    connect(&platform.device, &Device::smsReceived, this, [this](const QString& message) {
        // A message is ignored while the code panel is closed or when no code is found in it, so
        // the field keeps what the user typed.
        if (const QString code = otpOfSms(message); Panel_Code.active && !code.isEmpty())
            LInputCode.text = code;
    });
    // Without a code the backend sends a new one.
    ResendCodeButton.onClick([this] {
        // Repeats the request that led to the code, either with the stored ids or with the number
        // and password still in the fields.
        if (codeSignsIn_)
            signInAsSaved();
        else
            GetUser(LInputMobile.text, LInputPassword.text);
    });
    connect(&session.signIn, &SignInApi::otpRefused, this, [this] {
        if (!Panel_Code.active)
            return;
        // The request that carried the code began a wait, and without this the sign-in button
        // would stay disabled.
        endWait();
        PasswordRefusal.text = "The code is wrong or has expired.";
    });
    connect(&registration, &LaunchRegistration::registered, this,
            [this](const QString& mobile, const QString& password, const QString& message) {
                // Comes before askForCode, because showTab closes the code panel.
                showTab(Panel_Login);
                // A registration without a password has no code to wait for on this screen and
                // ends at the login tab.
                if (password.isEmpty())
                    return;
                // The number has to be in its field before askForCode, which reads it for the
                // default prompt and for the SMS to listen for.
                LInputMobile.text = mobile;
                LInputPassword.text = password;
                askForCode(message);
            });
    connect(&registration, &LaunchRegistration::clicked, this, &InitLauchScreen::playClick);
    // The sign-in does not need the room service, so a failed connection ends the wait too.
    const auto settled = [this] { panelLoad.active = false; };
    connect(&rooms, &RoomClient::connectedToMaster, this, settled);
    connect(&rooms, &RoomClient::disconnected, this, settled);
}

void InitLauchScreen::Start() {
    platform_.device.setOrientation(Orientation::Portrait);
    // Shown before connecting, since the outcome of the connection is one of the things that hide
    // it again.
    panelLoad.active = true;
    rooms_.connectToService(gameVersion, platform_.device.deviceId());
    session_.save.ClearMoneyBeforeGame();
    showTab(Panel_Login);
    after(1, [this] { WaitForOne(); });
}

void InitLauchScreen::WaitForOne() {
    LocalSave& save = session_.save;
    save.ClearMoneyBeforeGame();
    // The stored ids are read only in the callback, once loading has finished.
    platform_.credentials.load(guard([this] { signInAsSaved(); }));
    // The chips stay: nothing else would give the player any for the free tables.
    if (save.GetPassword().isEmpty())
        save.playerSaveData = {.chipsPlayer = save.GetCurrentChips()};
}

void InitLauchScreen::signInAsSaved() {
    const QString userId = platform_.credentials.read(userIdCredential);
    if (userId.isEmpty()) {
        // While the room service is not connected yet, the wait stays and its connected or
        // disconnected signal ends it.
        if (rooms_.isConnected())
            panelLoad.active = false;
        session_.messages.CustomDebugLog("No saved player to sign in");
        return;
    }
    // The verification id is no password, and no field shows it.
    LInputMobile.text = userId;
    LInputPassword.text = QString();
    // Passing true records that a code answering this request is to be verified without a
    // password.
    session_.signIn.ZorvikGetUserDetails(userId, platform_.credentials.read(verificationIdCredential),
                                         beginRequest(true));
}

// The panels are compared by address, so the tab must be Panel_Login or Panel_Register; another
// panel would hide both. Old refusals are wiped here, so callers set new texts after this call.
void InitLauchScreen::showTab(Panel& tab) {
    if (&tab == &Panel_Register)
        registration.clear();
    Panel_Code.active = false;
    PasswordRefusal.text = QString();
    Panel_Login.active = &tab == &Panel_Login;
    Panel_Register.active = &tab == &Panel_Register;
    playClick();
}

void InitLauchScreen::OnSignIn() {
    // A number that is too short sends nothing, though the click still sounds.
    if (LInputMobile.text().size() >= mobileNumberLength)
        GetUser(LInputMobile.text, LInputPassword.text);
    playClick();
}

// The same call serves both steps: without a code it starts the sign-in, and with one it confirms
// it.
void InitLauchScreen::GetUser(const QString& mobile, const QString& password, const QString& code) {
    session_.signIn.signInWithPassword(mobile, password, beginRequest(false), code);
}

// Each call needs a matching endWait, which comes with the login answer or with a refused code.
// The flag is overwritten each time, so it describes the latest request.
SignInApi::OnLogin InitLauchScreen::beginRequest(bool codeSignsIn) {
    panelLoad.active = true;
    SignInButton.interactable = false;
    PasswordRefusal.text = QString();
    codeSignsIn_ = codeSignsIn;
    return guard(std::bind_front(&InitLauchScreen::OnLoginResponse, this));
}

void InitLauchScreen::askForCode(const QString& prompt) {
    Panel_Code.active = true;
    CodePrompt.text =
        prompt.isEmpty() ? "Enter the code that we sent to " + LInputMobile.text() + "." : prompt;
    // Emptied before listening starts, so that an arriving code is not wiped.
    LInputCode.text = QString();
    platform_.device.listenForSms(LInputMobile.text);
}

void InitLauchScreen::OnConfirmCode() {
    // Spaces alone count as no code, and the code is sent trimmed.
    if (LInputCode.text().trimmed().isEmpty())
        return void(PasswordRefusal.text = "Please enter the code from the SMS.");
    const QString code = LInputCode.text().trimmed();
    if (codeSignsIn_)
        session_.signIn.GameVerifyOTPAPICall(LInputMobile.text, code, beginRequest(true));
    else
        GetUser(LInputMobile.text, LInputPassword.text, code);
    playClick();
}

void InitLauchScreen::endWait() {
    panelLoad.active = false;
    SignInButton.interactable = true;
}

void InitLauchScreen::OnLoginResponse(const std::optional<ServerUserDetailsResponseAddPot>& answer) {
    endWait();
    // An absent answer ends the wait but leaves the screen as it was.
    if (!answer)
        return;
    if (answer->status == "200" && answer->data) {
        // SaveNewName also opens the lobby, so this completes the sign-in.
        SaveNewName(answer->data->FirstName + " " + answer->data->LastName);
    } else if (answer->status == "404" && answer->message == "User is blocked!") {
        // Tested before the plain 404 below: both share the status, and only the exact message
        // tells a blocked user from an unknown number.
        Panel_UserIsBlocked.active = true;
    } else if (answer->status == "404") {
        // Opening the tab clears its form and refusal, so the text has to be set afterwards.
        showTab(Panel_Register);
        registration.SignUpRefusal.text =
            "There is no account for this number yet. You can register it here.";
    } else if (answer->status == "201") {
        // A stored id that the backend does not know brings a code, which proves the number without a
        // password.
        askForCode(codeSignsIn_
                       ? "Please sign in again: enter the code that we sent to " + LInputMobile.text() + "."
                       : answer->message);
    } else if (answer->status != "200") {
        // A 420 with a message shows that message; a 420 without one, or a 500, gets the general
        // text.
        PasswordRefusal.text = answer->status == "420" && !answer->message.isEmpty()
                                   ? answer->message
                                   : "The sign-in did not reach the server. Please try again.";
    }
}

void InitLauchScreen::SaveNewName(const QString& name) {
    if (name.isEmpty())
        return;
    session_.save.SaveNewName(name);
    LoadSceneMainMenu();
}

void InitLauchScreen::LoadSceneMainMenu() {
    panelLoad.active = true;
    session_.save.ClearMoneyBeforeGame();
    session_.messages.CustomDebugLog("Load Scene 1");
    // The lobby connects anew, as the user rather than as this device.
    rooms_.disconnect(this);
    // The handlers of this screen are detached first, because the disconnected signal would
    // otherwise hide the wait while the lobby loads.
    rooms_.disconnectFromService();
    scenes_.LoadScene(SceneId::Lobby);
}

void InitLauchScreen::playClick() {
    platform_.audio.play("shell", "click");
}

} // namespace zorvik
