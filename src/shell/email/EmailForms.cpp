/*
 * Checks the inputs of the e-mail login and registration forms and switches between the two. Each
 * form builds an ordered list of checks, and the first one that fails picks the single popup that
 * the user sees. A login that passes shows the loading state, while a registration that passes
 * changes nothing.
 */
#include "shell/email/EmailForms.h"

#include "session/StaticValues.h"
#include "shell/AppSettings.h"
#include "shell/ViewController.h"

namespace zorvik {
namespace {

// A rule that has already been evaluated: failed is true when the input breaks it.
struct Check {
    bool failed;
    MessageCode code;
};

// The conditions are all computed before the call, so the order of the list decides only which
// message wins.
bool showFirstFault(ViewController& view, std::initializer_list<Check> checks) {
    const auto fault = std::ranges::find_if(checks, &Check::failed);
    if (fault != checks.end())
        view.ShowPopupMSG(fault->code);
    return fault != checks.end();
}

// The list must not be empty, because its first input is the context that ends the connection when
// destroyed. It is copied into the lambda, while the form is held by reference and has to outlive
// the connection.
void emptyWhenShown(Panel& form, QList<Input*> inputs) {
    QObject::connect(&form, &Panel::activeChanged, inputs.first(), [&form, inputs] {
        // The signal also comes when the form is hidden, and then the texts stay until the next
        // showing.
        if (form.active)
            for (Input* input : inputs)
                input->text = QString();
    });
}

} // namespace

LoginController::LoginController(ViewController& view, StaticValues& values, const AppSettings& settings)
    : Panel(nullptr, "EmailLogin", Shown::No), view_(view), values_(values), settings_(settings) {
    emptyWhenShown(*this, {&EmailInput, &PasswordInput});
    SendLogIn.onClick([this] {
        if (!CheckError())
            view_.ShowLoading();
    });
    OnRegistration.onClick([this] {
        view_.HideLogin();
        view_.RegistrationObject.active = true;
    });
    SocialAccount.onClick([this] { startSocialAccount(); });
}

bool LoginController::CheckError() {
    using enum MessageCode;
    const QString email = EmailInput.text;
    const QString password = PasswordInput.text;
    // With both fields empty only EmptyEmail is shown. The address test just looks for the
    // configured character anywhere in the text, and a password of exactly the minimum length
    // passes.
    return showFirstFault(view_, {{email.isEmpty(), EmptyEmail},
                                  {password.isEmpty(), EmptyPassword},
                                  {!email.contains(settings_.EmailValidationCharacter), EmailNotValid},
                                  {password.size() < settings_.MinAllowPasswordCharacters, SmallPassword}});
}

void LoginController::startSocialAccount() {
    // These values are shared with the rest of the session, so what an earlier attempt left in
    // them is dropped before the other sign-in begins.
    for (QString* value : {&values_.phoneNumber, &values_.phoneNumberWithoutPrefix, &values_.displayName,
                           &values_.displayNameinUC, &values_.MyReferralCode, &values_.ReferralCode})
        value->clear();
    values_.BlockCreatingDoubleProcess = true;
    view_.signIn.ClearText();
}

RegistrationController::RegistrationController(ViewController& view, const AppSettings& settings)
    : view_(view), settings_(settings) {
    // This controller is no panel itself, so it watches the view's registration panel, which must
    // already be constructed.
    emptyWhenShown(view.RegistrationObject,
                   {&EmailInput, &FirstNameInput, &LastNameInput, &PasswordInput, &ConfirmPasswordInput});
    // The result is not needed here, since the popup is the check's only effect.
    SendRegistration.onClick([this] { CheckError(); });
    CloseWindow.onClick([this] {
        view_.RegistrationObject.active = false;
        view_.ShowLogin();
    });
}

// With every field blank the user is told only of the last name, the first check in the list.
bool RegistrationController::CheckError() {
    using enum MessageCode;
    const QString email = EmailInput.text;
    const QString password = PasswordInput.text;
    // An empty first name or address is reported only when nothing else is wrong.
    return showFirstFault(view_, {{LastNameInput.text().isEmpty(), EmptyLastName},
                                  {password.isEmpty(), EmptyPassword},
                                  {password != ConfirmPasswordInput.text(), PasswordNotMatch},
                                  {!email.contains(settings_.EmailValidationCharacter), EmailNotValid},
                                  {password.size() < settings_.MinAllowPasswordCharacters, SmallPassword},
                                  {FirstNameInput.text().isEmpty(), EmptyFirstName},
                                  {email.isEmpty(), EmptyEmail}});
}

} // namespace zorvik
