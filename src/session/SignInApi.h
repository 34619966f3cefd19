#pragma once

#include "session/Endpoint.h"
#include "session/records/UserRecords.h"

#include <QObject>

namespace zorvik {

class Messages;
class Random;
class RestClient;
class ServerConfig;
class StaticValues;
class UserMirror;

/// Registration, sign-in by OTP, the push token and the update check.
class SignInApi : public QObject {
    Q_OBJECT
public:
    using OnRegistered = OnReply<ServerUserDetailsResponse>;
    /// An answer without any record arrives as `nullopt`, followed by the "500" failure reply.
    using OnLogin = OnReply<std::optional<ServerUserDetailsResponseAddPot>>;

    SignInApi(RestClient& rest, StaticValues& values, UserMirror& user, ServerConfig& config,
              Messages& messages, Random& random, QString fallbackVerificationId);

    void AddNewUserAPICall(const QString& name, const QString& mobile, const QString& email,
                           const QString& gender, const QString& deviceIdentifier, OnRegistered callback);
    void AddNewUserAPICall(const QString& name, const QString& userName, const QString& mobile,
                           const QString& email, const QString& gender, const QString& password,
                           const QString& deviceIdentifier, OnRegistered callback);
    /// Registers the user that the session state describes, with a random built-in avatar.
    void ZorvikAddNewUserAPICall(OnRegistered callback);

    /// Asks by phone number, else e-mail address, else user name. The password is not sent.
    void GetUserDetails(const QString& userName, const QString& phoneNumberWithoutPrefix,
                        const QString& email, const QString& password, OnLogin callback, bool second = false);
    /// A "200" signs the session in. With `second`, the reply's limit tables and version are ignored.
    void ZorvikGetUserDetails(const QString& userId, const QString& verificationId, OnLogin callback,
                              bool second = false);
    /// As above, but proving the user by a password, which travels in the body. A password counts only once
    /// the code that the backend sent to the number has come with it ("201": a code was sent).
    void signInWithPassword(const QString& id, const QString& password, OnLogin callback,
                            const QString& code = {});
    /// The right code leads on to the sign-in, whose reply the callback gets. A wrong one raises
    /// `otpRefused` and shows a toast instead.
    void GameVerifyOTPAPICall(const QString& userId, const QString& otp, OnLogin callback);

    void UpdateTokenAPICall(const QString& userId, const QString& token);
    /// Ends in `updateOffered` or `upToDate`, or in nothing on a failure. Supersedes a check still running.
    void CheckForApplicationUpdate();

signals:
    /// The session state holds the user's record; raised before the callback.
    void signedIn();
    /// The sign-in screens are to clear their inputs and hide the loading screen. A new code can come in
    /// `resendSeconds`.
    void otpRefused(int resendSeconds);
    /// The update popup is to be shown, or the lobby loaded when there is none.
    void updateOffered(const zorvik::RootOfApplicationUpdateResponse& update);
    /// The lobby is to be loaded.
    void upToDate();

private:
    void AddNewUser(const UserInfo& user, OnRegistered callback);
    void GetUserDetailsRequest(const QString& id, const QString& moreQuery, OnLogin callback, bool second);
    void handleLogin(const Outcome<ServerUserDetailsResponseAddPot>& outcome, const OnLogin& callback,
                     bool second);

    RestClient& rest_;
    StaticValues& values_;
    UserMirror& user_;
    ServerConfig& config_;
    Messages& messages_;
    Random& random_;
    QString fallbackVerificationId_;
    int latestUpdateCheck_ = 0;
};

} // namespace zorvik
