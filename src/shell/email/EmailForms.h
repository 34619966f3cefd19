#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

class StaticValues;
class ViewController;
struct AppSettings;

/// The e-mail login form. It checks its inputs and sends nothing: the game has no e-mail sign-in.
class LoginController : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Input, EmailInput)
    ZORVIK_CONTROL(Input, PasswordInput)
    ZORVIK_CONTROL(Button, SendLogIn)
    ZORVIK_CONTROL(Button, OnRegistration)
    ZORVIK_CONTROL(Button, SocialAccount)
public:
    LoginController(ViewController& view, StaticValues& values, const AppSettings& settings);

signals:
    void OnLogoutEvent();

private:
    /// Shows the first fault, and tells whether there is one.
    bool CheckError();
    void startSocialAccount();

    ViewController& view_;
    StaticValues& values_;
    const AppSettings& settings_;
};

/// The e-mail registration form, which likewise only checks its inputs.
class RegistrationController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Input, EmailInput)
    ZORVIK_CONTROL(Input, FirstNameInput)
    ZORVIK_CONTROL(Input, LastNameInput)
    ZORVIK_CONTROL(Input, PasswordInput)
    ZORVIK_CONTROL(Input, ConfirmPasswordInput)
    ZORVIK_CONTROL(Button, SendRegistration)
    ZORVIK_CONTROL(Button, CloseWindow)
public:
    RegistrationController(ViewController& view, const AppSettings& settings);

    bool CheckError();

private:
    ViewController& view_;
    const AppSettings& settings_;
};

} // namespace zorvik
