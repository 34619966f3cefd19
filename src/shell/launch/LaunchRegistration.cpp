/*
 * Runs the registration form of the launch screen. Handlers on the fields open and close the
 * confirmation and the sign-up button as the user types, and the sign-up then checks the inputs
 * itself before it sends them. A request shows the wait panel, which belongs to the caller, until
 * the answer arrives. Success leaves through the registered signal, and any other answer becomes a
 * text on the form.
 */
#include "shell/launch/LaunchRegistration.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/engine/Log.h"
#include "session/PlayerSave.h"
#include "shell/EmailAddress.h"
#include "shell/signin/SignInTexts.h"

namespace zorvik {
namespace {
// Inclusive: a name of three characters passes, one of two does not.
constexpr qsizetype shortestName = 3;
}

LaunchRegistration::LaunchRegistration(Platform& platform, PlayerSave& session, Panel& panelLoad)
    : Component(platform.scheduler), platform_(platform), session_(session), panelLoad_(panelLoad) {
    bindFields();
    SignUpButton.onClick([this] { OnNewSignUp(); });
    connect(&RInputConfirmPassword, &Input::submitted, &SignUpButton, &Button::click);
    // The pointer is captured by value, since the loop variable is gone when a click comes. The
    // button's own text becomes the gender.
    for (Button* toggle : {&MaleToggle, &FemaleToggle})
        toggle->onClick([this, toggle] { Gender = toggle->text(); });
    // Tied to the signal rather than to the toggles, so a change of Gender from elsewhere is
    // logged too.
    connect(this, &LaunchRegistration::GenderChanged, this, [this] {
        platform_.log.info("Gender: " + Gender());
        emit clicked();
    });
}

void LaunchRegistration::bindFields() {
    // The handler is copied because the connection outlives this function, while the field is held
    // by reference and so must be a member, not a local.
    const auto onEndOfEdit = [this](Input& field, std::function<void()> handler) {
        connect(&field, &Input::focusedChanged, this, [&field, handler] {
            if (!field.focused)
                handler();
        });
    };
    // Runs the handler on each change of the text and once more when the field loses focus.
    const auto onEveryEdit = [this, onEndOfEdit](Input& field, std::function<void()> handler) {
        connect(&field, &Input::textChanged, this, handler);
        onEndOfEdit(field, handler);
    };
    // Editing the name or the password after the confirmation closes the sign-up button until the
    // confirmation is edited or left again.
    onEveryEdit(RInputName, [this] { openFields(true, false); });
    onEveryEdit(RInputPassword, [this] { openFields(true, false); });
    // Any edit here opens the button, even if the passwords differ; OnNewSignUp compares them.
    onEveryEdit(RInputConfirmPassword, [this] { openFields(true, true); });
    onEveryEdit(RInputEmail, [this] {
        if (validateEmail(RInputEmail.text))
            askForPassword();
    });
    // The number is judged only when the user leaves the field, whereas an e-mail address is
    // tested on each edit.
    onEndOfEdit(RInputMobile, [this] {
        if (RInputMobile.text().size() >= mobileNumberLength)
            askForPassword();
    });
}

// The four plain fields open in any case. The arguments are the new states of the other two
// controls, so false closes them.
void LaunchRegistration::openFields(bool confirmation, bool signUp) {
    for (Input* field : {&RInputName, &RInputMobile, &RInputEmail, &RInputPassword})
        field->interactable = true;
    RInputConfirmPassword.interactable = confirmation;
    SignUpButton.interactable = signUp;
}

// Closes the confirmation until the password itself has been edited or left.
void LaunchRegistration::askForPassword() {
    RInputPassword.interactable = true;
    RInputConfirmPassword.interactable = false;
}

void LaunchRegistration::clear() {
    for (Input* field : {&RInputName, &RInputMobile, &RInputEmail, &RInputPassword, &RInputConfirmPassword})
        field->text = QString();
    SignUpRefusal.text = QString();
}

// An address that does not validate is sent as an empty one, so it does not hold up a sign-up by
// mobile number.
QString LaunchRegistration::validEmail() const {
    return validateEmail(RInputEmail.text) ? RInputEmail.text() : QString();
}

void LaunchRegistration::OnNewSignUp() {
    const QString password = RInputPassword.text;
    // A short name or number, or passwords that differ, end the attempt without a message and
    // before the wait is shown.
    if (RInputName.text().size() < shortestName || RInputMobile.text().size() < mobileNumberLength ||
        password.isEmpty() || password != RInputConfirmPassword.text())
        return;
    // The backend takes such a registration for one by phone, which has no password.
    if (password == RInputMobile.text())
        return void(SignUpRefusal.text = "Please choose a password that is not your mobile number.");
    session_.signIn.AddNewUserAPICall(RInputName.text, {}, RInputMobile.text, validEmail(), Gender, password,
                                      platform_.device.deviceId(), beginRequest(RInputMobile.text, password));
}

// One contact is enough: a number that is too short counts as absent, and then a valid e-mail
// address is required. The click is reported even when nothing is sent.
void LaunchRegistration::OnSignUp() {
    const QString mobile = RInputMobile.text().size() >= mobileNumberLength ? RInputMobile.text() : QString();
    if (RInputName.text().size() >= shortestName && !(mobile.isEmpty() && validEmail().isEmpty()))
        session_.signIn.AddNewUserAPICall(RInputName.text, mobile, validEmail(), Gender,
                                          platform_.device.deviceId(), beginRequest());
    emit clicked();
}

// Number and password are copied into the callback, so the signal carries what was sent even if
// the fields have changed since.
std::function<void(const ServerUserDetailsResponse&)> LaunchRegistration::beginRequest(QString mobile,
                                                                                       QString password) {
    panelLoad_.active = true;
    SignUpButton.interactable = false;
    SignUpRefusal.text = QString();
    return guard([this, mobile, password](const ServerUserDetailsResponse& answer) {
        panelLoad_.active = false;
        SignUpButton.interactable = true;
        // A 420 with a message shows it as it stands, while a 500 or an empty message gives the
        // general text.
        if (answer.status == "200")
            emit registered(mobile, password, answer.message);
        else
            SignUpRefusal.text = !answer.message.isEmpty() && answer.status != "500"
                                     ? answer.message
                                     : "The registration did not reach the server. Please try again.";
    });
}

void LaunchRegistration::OnUserNameResponse(const UserNameResult& result) {
    platform_.log.info("_userNameResult " + result.status);
    // Such an answer says nothing about the name, so the earlier state stays.
    if (result.status == "200" && !result.data)
        return;
    // Any other status counts as not free, and the test order keeps the data, which may be absent
    // then, from being read.
    const bool free = result.status == "200" && !result.data->exist;
    if (free)
        openFields(false, false);
    session_.account.SetUserNameExist(free);
}

} // namespace zorvik
