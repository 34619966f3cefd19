/*
 * Signs users in and registers them by e-mail through an asynchronous cloud client, and turns each
 * result into a message for the caller's callback. A login whose address still needs confirming
 * takes another path: it is signed out and answered with a popup, and the callback does not run.
 */
#include "shell/email/EmailAccount.h"

#include "platform/engine/Log.h"
#include "session/StaticValues.h"
#include "shell/AppManager.h"

namespace zorvik {

EmailAccount::EmailAccount(AppManager& hub, CloudClient& cloud, StaticValues& values, Log& log)
    : Component(hub.scheduler()), hub_(hub), cloud_(cloud), values_(values), log_(log) {}

void EmailAccount::LogIn(const QString& login, const QString& password,
                         std::function<void(const LoginMessage&)> callback, bool silentMode) {
    cloud_.signInWithEmail(login, password, guard([=, this](const CloudResult& result) {
                               // Cancellation is tested before the general failure, because it
                               // gets a fixed text instead of the client's own error.
                               if (result.error == cloudError::cancelled)
                                   return callback(
                                       {.ErrorMessage = "SignInWithEmailAndPasswordAsync was canceled."});
                               if (!result.ok())
                                   return callback({.ErrorMessage = result.error});
                               // The dereference relies on a successful sign-in having set the
                               // current user.
                               const CloudUser user = *cloud_.currentUser();
                               // With silentMode set, an unconfirmed user still gets a success
                               // answer, and the caller can read IsEmailVerified from FUser.
                               if (hub_.APP_SETTINGS.UseEmailConfirm && !silentMode && !user.IsEmailVerified)
                                   return refuseUnconfirmed();
                               callback({.IsSuccess = true, .UserID = user.UserId, .FUser = user});
                           }));
}

// Ends the cloud session as well as the local one, so that no half-signed-in user remains behind
// the popup.
void EmailAccount::refuseUnconfirmed() {
    cloud_.signOut();
    // The logout closes every popup, so it goes first.
    hub_.USER_SETTINGS.Logout();
    ViewController& view = hub_.VIEW_CONTROLLER;
    view.HideLoading();
    // The lambda refers to the hub's controller itself, not to the local name, so it stays valid
    // after this function returns.
    view.ShowPopupMSG(MessageCode::EmailConfirm, [&view] { view.ShowLogin(); });
}

void EmailAccount::AddNewUser(const QString& email, const QString& password,
                              std::function<void(const RegistrationMessage&)> callback) {
    // The callback is captured by value, since the parameter it refers to may be gone when the
    // reply arrives.
    cloud_.createUser(email, password, guard([callback](const CloudResult& result) {
                          const QString operation = "CreateUserWithEmailAndPasswordAsync ";
                          // On success the result's text is the new user's id.
                          if (result.ok())
                              callback({.IsComplete = true, .UserID = result.text()});
                          else if (result.error == cloudError::cancelled)
                              callback({.ErrorMessage = operation + "was canceled"});
                          else
                              callback({.ErrorMessage = operation + "encountered an error: " + result.error});
                      }));
}

void EmailAccount::SendVerifcationEmail() {
    // The outcome goes to the log only; the caller learns nothing of it.
    cloud_.sendVerificationEmail(guard([this](const CloudResult& result) {
        log_.info(result.ok() ? "Verification mail sent" : "Verification mail not sent: " + result.error);
    }));
}

void EmailAccount::OtherOptions() {
    const auto& [key, app, project] = otherAuthOptions;
    // One empty option is enough to leave otherAuth as it is.
    if (key.isEmpty() || app.isEmpty() || project.isEmpty())
        return;
    // The assignment destroys an earlier secondary client, whose connections go with it.
    otherAuth = cloud_.createSecondary();
    connect(otherAuth.get(), &CloudClient::userChanged, this, &EmailAccount::IdTokenChanged);
}

void EmailAccount::IdTokenChanged() {
    cloud_.requestIdToken(guard([this](const CloudResult& token) {
        if (token.ok())
            values_.token = token.text();
    }));
}

} // namespace zorvik
