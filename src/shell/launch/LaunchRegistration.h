#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"
#include "session/records/AccountRecords.h"
#include "session/records/UserRecords.h"

namespace zorvik {

class PlayerSave;
struct Platform;

/// The launch screen's registration tab.
class LaunchRegistration : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Input, RInputName)
    ZORVIK_CONTROL(Input, RInputMobile)
    ZORVIK_CONTROL(Input, RInputEmail)
    ZORVIK_CONTROL(Input, RInputPassword)
    ZORVIK_CONTROL(Input, RInputConfirmPassword)
    ZORVIK_CONTROL(Button, MaleToggle, "Male")
    ZORVIK_CONTROL(Button, FemaleToggle, "Female")
    ZORVIK_CONTROL(Button, SignUpButton)
    /// Why the registration was refused.
    ZORVIK_CONTROL(Label, SignUpRefusal)
    ZORVIK_VALUE(QString, Gender, "Male")
public:
    LaunchRegistration(Platform& platform, PlayerSave& session, Panel& panelLoad);

    void clear();
    /// The older form, which registers without a password.
    void OnSignUp();
    void OnUserNameResponse(const UserNameResult& result);

signals:
    /// The password counts once the code sent to the number comes with it. `message` says so.
    void registered(const QString& mobile, const QString& password, const QString& message);
    /// The click sound is due.
    void clicked();

private:
    void bindFields();
    void openFields(bool confirmation, bool signUp);
    void askForPassword();
    void OnNewSignUp();
    /// Shows the wait, and gives the callback that ends it.
    std::function<void(const ServerUserDetailsResponse&)> beginRequest(QString mobile = {},
                                                                       QString password = {});
    QString validEmail() const;

    Platform& platform_;
    PlayerSave& session_;
    Panel& panelLoad_;
};

} // namespace zorvik
