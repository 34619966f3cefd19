#pragma once

#include "platform/engine/Component.h"
#include "session/records/AccountRecords.h"
#include "session/records/UserRecords.h"

namespace zorvik {

class PlayerSave;
class SceneManager;
class ViewController;
struct Platform;

/// Sends the sign-in's requests and decides from each answer which screen comes next.
class SignInRouting : public Component {
    Q_OBJECT
public:
    /// How the roads into the routing differ.
    struct Road {
        /// A success goes through the update check instead of straight to the lobby.
        bool checksForUpdate;
        /// The message of an unexpected status is shown.
        bool explainsFailure;
    };
    /// The automatic sign-in, and the request after a passed OTP check.
    static constexpr Road verified{.checksForUpdate = true, .explainsFailure = false};
    /// The requests that ask for an OTP: the first, the resend and those after the referral step.
    static constexpr Road unverified{.checksForUpdate = false, .explainsFailure = true};

    SignInRouting(Platform& platform, PlayerSave& session, ViewController& view, SceneManager& scenes);

    void requestUser(const QString& userId, const QString& verificationId, Road road);
    /// A start without the stored sign-in keeps the preferences of the number that signed in last, as its
    /// sign-in will; another number signing in wipes them, as the logout that the start skipped would have.
    void takeDeviceFor(const QString& userId);
    void verifyOtp(const QString& code);
    void checkReferral(const QString& code, std::function<void(const ReferralCodeResult&)> done);
    /// Drops the answers still under way, so that none reopens a sign-in that the user has left.
    void abandon() { attempt_ = std::make_unique<Component>(scheduler()); }

signals:
    /// A code is on its way, or was sent a moment ago; a new one can come in `resendSeconds`, when known.
    void otpSent(int resendSeconds);
    void referralCodeNeeded();
    /// The logout is to run.
    void backToLogin();
    /// The preferences of another user have gone.
    void devicePassedOn();

private:
    void OnZVLoginResponse(const ServerUserDetailsResponseAddPot& answer, Road road);
    void OnRegistrationResponse(const ServerUserDetailsResponse& answer);
    void enter(Road road);
    void refuse(const QString& message);

    Platform& platform_;
    PlayerSave& session_;
    ViewController& view_;
    SceneManager& scenes_;
    std::unique_ptr<Component> attempt_;
};

} // namespace zorvik
