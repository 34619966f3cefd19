#pragma once

#include "shell/AppSettings.h"
#include "shell/CloudController.h"
#include "shell/DeviceController.h"
#include "shell/ProfileController.h"
#include "shell/SettingsController.h"
#include "shell/ViewController.h"
#include "shell/email/EmailForms.h"
#include "shell/scripts/HyperText.h"
#include "shell/scripts/RandomTextStart.h"
#include "shell/scripts/SoundOptions.h"
#include "shell/signin/PhoneSignIn.h"
#include "shell/signin/SmsOtpReceiver.h"
#include "shell/update/APKDownloader.h"
#include "shell/update/ApplicationUpdatePopup.h"

namespace zorvik {

/// The hub: brings the application up and holds the shell's controllers, which outlive every scene.
/// Hand a feature the controllers it uses rather than the hub.
class AppManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    AppManager(Platform& platform, PlayerSave& session, CloudClient& cloud, SceneManager& scenes);

    const AppSettings APP_SETTINGS;
    ZORVIK_MEMBER(zorvik::ViewController, VIEW_CONTROLLER)
    CloudController CLOUD_CONTROLLER;
    ProfileController USER_PROFILE;
    DeviceController DEVICE_CONTROLLER;
    SettingsController USER_SETTINGS;
    ZORVIK_MEMBER(zorvik::LoginController, LOGIN_CONTROLLER)
    ZORVIK_MEMBER(zorvik::RegistrationController, REGISTRATION_CONTROLLER)
    SignInRouting routing;
    PhoneSignIn phoneSignIn;
    SmsOtpReceiver smsReceiver;
    ZORVIK_MEMBER(zorvik::ApplicationUpdatePopup, updatePopup)
    ZORVIK_MEMBER(zorvik::APKDownloader, downloader)
    ZORVIK_MEMBER(zorvik::RandomTextStart, tips)
    ZORVIK_MEMBER(zorvik::SoundOptions, sound)
    Q_PROPERTY(zorvik::Button* contactLink READ contactLinkPointer CONSTANT)
    HyperText contactLink;
    Button* contactLinkPointer() { return &contactLink; }

    /// The cold start.
    void Start();
    /// The cold start of a scene that does without the hub's sign-in.
    void StartWithoutSignIn();
    /// Shows the loading screen until the hosted backend is ready, then signs in or asks for the number.
    void Init();

signals:
    /// The game backend has accepted the user; the session holds the user id and the verification id.
    void signedIn();
    void loggedOut();

private:
    void WaitForCloudReady();
    void CheckLogin();
    void AutoLogin();
    void askForNumber();

    Platform& platform_;
    PlayerSave& session_;
    bool waitingForCloud_ = false;
};

} // namespace zorvik
