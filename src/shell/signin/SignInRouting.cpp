/*
 * Carries the sign-in from a request to its next screen. Each answer's status leads to the lobby
 * or update check, to the OTP or referral screen, to a registration, or back to the login with a
 * message. Screens are changed through signals, which PhoneSignIn among others listens to.
 * Callbacks are guarded by attempt_, so replacing that object drops the answers to earlier
 * requests.
 */
#include "shell/signin/SignInRouting.h"

#include "platform/device/Platform.h"
#include "platform/engine/Scenes.h"
#include "platform/storage/Preferences.h"
#include "session/PlayerSave.h"
#include "shell/Utils.h"
#include "shell/ViewController.h"

namespace zorvik {

using LoginAnswer = std::optional<ServerUserDetailsResponseAddPot>;

SignInRouting::SignInRouting(Platform& platform, PlayerSave& session, ViewController& view,
                             SceneManager& scenes)
    : Component(platform.scheduler), platform_(platform), session_(session), view_(view), scenes_(scenes),
      attempt_(std::make_unique<Component>(platform.scheduler)) {}

void SignInRouting::requestUser(const QString& userId, const QString& verificationId, Road road) {
    session_.signIn.ZorvikGetUserDetails(userId, verificationId,
                                         attempt_->guard([this, road](const LoginAnswer& answer) {
                                             if (answer)
                                                 OnZVLoginResponse(*answer, road);
                                         }));
}

void SignInRouting::takeDeviceFor(const QString& userId) {
    const QString last = session_.save.storedUserId();
    // With no stored user, or the same one, there is nothing of another user's to wipe.
    if (last.isEmpty() || last == userId)
        return;
    platform_.preferences.DeleteAll();
    // Comes after the wipe, so that whatever a listener stores in response is kept.
    emit devicePassedOn();
}

void SignInRouting::verifyOtp(const QString& code) {
    // The number isn't a parameter: UserId must have been set by the step that asked for the code.
    session_.signIn.GameVerifyOTPAPICall(session_.values.UserId, code,
                                         attempt_->guard([this](const LoginAnswer& answer) {
                                             // Hidden even when no answer came, since the sign-in
                                             // buttons ignore presses while loading shows.
                                             view_.HideLoading();
                                             if (answer)
                                                 OnZVLoginResponse(*answer, verified);
                                         }));
}

void SignInRouting::checkReferral(const QString& code, std::function<void(const ReferralCodeResult&)> done) {
    session_.account.CheckReferralCode(code, attempt_->guard(std::move(done)));
}

void SignInRouting::OnZVLoginResponse(const ServerUserDetailsResponseAddPot& answer, Road road) {
    // A blocked user shares status 404 with an unknown one. Only the message tells them apart, and
    // without this test a blocked user would be sent on to registration.
    const bool blocked = answer.status == "404" && answer.message == "User is blocked!";
    if (answer.status == "200") {
        enter(road);
    } else if (answer.status == "201") {
        emit otpSent(answer.resend_seconds);
    } else if (answer.status == "420" || blocked) {
        refuse(answer.message);
    } else if (answer.status == "404") {
        session_.signIn.ZorvikAddNewUserAPICall(attempt_->guard(
            [this](const ServerUserDetailsResponse& registration) { OnRegistrationResponse(registration); }));
    } else {
        // On the verified road an unexpected status leads back to the login with an empty message.
        refuse(road.explainsFailure ? answer.message : QString());
    }
}

void SignInRouting::OnRegistrationResponse(const ServerUserDetailsResponse& answer) {
    // A 404 saying "already" means that the user exists. It goes on like a success, but without
    // the referral step, which is for new users.
    const bool known = answer.message.contains("already") || answer.message.contains("Already");
    if (answer.status == "404" && known)
        session_.values.HaveReferralCode = false;
    else if (answer.status != "200")
        return refuse(answer.message);

    if (session_.values.HaveReferralCode)
        emit referralCodeNeeded();
    else
        emit otpSent(0);
}

void SignInRouting::enter(Road road) {
    // Until the gate is passed nothing is stored, so the device isn't marked as signed in.
    if (!view_.passGate())
        return;
    platform_.preferences.SetInt(Utils::LOGGED, Utils::PH);
    platform_.preferences.Save();
    if (road.checksForUpdate) {
        session_.signIn.CheckForApplicationUpdate();
        return;
    }
    session_.messages.CustomDebugLog("Load Scene 1");
    scenes_.LoadScene(SceneId::Lobby);
}

void SignInRouting::refuse(const QString& message) {
    // The logout empties the sign-in; the number stays, to be corrected rather than typed again.
    const QString typed = view_.signIn._EnterMobile.text;
    // The handlers must have emptied the fields before the number is put back, or it would be lost
    // again.
    emit backToLogin();
    view_.signIn._EnterMobile.text = typed;
    session_.messages.ShowErrorMessage(message);
}

} // namespace zorvik
