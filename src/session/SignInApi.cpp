/*
 * Registers users, signs them in, and checks for a newer version of the application. Signing in by
 * id, by password or by one-time code leads to `handleLogin`, which stores the user and the
 * configuration before it raises `signedIn` and calls back. The one-time code takes two requests:
 * the first verifies it and yields a verification id, and the second uses that id to fetch the
 * user.
 */
#include "session/SignInApi.h"

#include "platform/engine/Random.h"
#include "platform/media/Pictures.h"
#include "platform/net/Address.h"
#include "session/Messages.h"
#include "session/RestClient.h"
#include "session/ServerConfig.h"
#include "session/StaticValues.h"
#include "session/UserMirror.h"

namespace zorvik {
namespace {

using LoginReply = ServerUserDetailsResponseAddPot;

constexpr Endpoint<ServerUserDetailsResponse> RegistrationAPI{
    "POST", "/api/registration", FailureReply::reason(), {"Parsing Error!!!"}, {"Format Error!!!"}};
constexpr Endpoint<LoginReply> LoginAPI{"GET", "/api/registration?mobile=", {"Network Error!!!"}, {},
                                        {},    SuccessTest::Exactly200};
constexpr Endpoint<LoginReply> PasswordLoginAPI{"POST", "/api/login", {"Network Error!!!"},
                                                {},     {},           SuccessTest::Exactly200};
constexpr Endpoint<LoginReply> verifyOTPAPI{"PUT", "api/registration", {}, {}, {}, SuccessTest::Exactly200};
constexpr Endpoint<RootOfApplicationUpdateResponse> apiApplicationUpdate{
    "GET", "/api/AppVersion?version=3.5", FailureReply::silent(), FailureReply::silent(),
    FailureReply::silent()};
constexpr auto UpdateTokenAPI = "admin/updatetoken";

// The first word is the first name, and the other words are joined without spaces: "Anna Maria
// Lee" gives "Anna" and "MariaLee". Splitting an empty name still yields one empty piece, so
// `takeFirst` always has something to take.
void splitName(const QString& name, UserInfo& user) {
    QStringList pieces = name.split(' ');
    user.FirstName = pieces.takeFirst();
    user.LastName = pieces.join(QString());
}

// An answer without a record reaches the caller as an empty optional. Refusals and other faults
// arrive as a reply, so a caller must check both the optional and the reply's own status.
void deliver(const Outcome<LoginReply>& outcome, const SignInApi::OnLogin& callback) {
    if (!callback)
        return;
    if (outcome.fault == RequestFault::NoRecord)
        callback(std::nullopt);
    else
        callback(outcome.reply);
}

// For failures found on this side. The outcome carries no fault, so the caller gets a failure
// record and not an empty optional.
void deliverFailure(const SignInApi::OnLogin& callback) {
    deliver({failureReply<LoginReply>()}, callback);
}

} // namespace

SignInApi::SignInApi(RestClient& rest, StaticValues& values, UserMirror& user, ServerConfig& config,
                     Messages& messages, Random& random, QString fallbackVerificationId)
    : rest_(rest), values_(values), user_(user), config_(config), messages_(messages), random_(random),
      fallbackVerificationId_(std::move(fallbackVerificationId)) {}

void SignInApi::AddNewUserAPICall(const QString& name, const QString& mobile, const QString& email,
                                  const QString& gender, const QString& deviceIdentifier,
                                  OnRegistered callback) {
    // The one name serves as user name too, and the password stays empty.
    AddNewUserAPICall(name, name, mobile, email, gender, {}, deviceIdentifier, std::move(callback));
}

void SignInApi::AddNewUserAPICall(const QString& name, const QString& userName, const QString& mobile,
                                  const QString& email, const QString& gender, const QString& password,
                                  const QString& deviceIdentifier, OnRegistered callback) {
    UserInfo user;
    user.username = userName;
    user.mobile = mobile;
    user.email = email;
    user.gender = gender;
    user.password = password;
    user.custom = deviceIdentifier;
    splitName(name, user);
    AddNewUser(user, std::move(callback));
}

void SignInApi::ZorvikAddNewUserAPICall(OnRegistered callback) {
    const int drawn = random_.Range(0, builtInAvatarCount);
    // The index goes along, so that the avatar page marks the one the player has.
    if (const QString avatar = jpegBase64(builtInAvatar(drawn), 100); !avatar.isEmpty())
        user_.applyAvatar(avatar, drawn);

    UserInfo user;
    // The user id fills `mobile` as well, which is why the phone number travels in `mobile2`.
    user.mobile = user.password = user.UserID = user.custom = values_.UserId;
    user.custom2 = values_.displayName;
    splitName(values_.displayName, user);
    user.email = values_.Email;
    user.referral_code = values_.MyReferralCode;
    user.referral_codeby = values_.ReferralCode;
    user.HaveReferralCode = values_.HaveReferralCode;
    user.custom5 = values_.customPicUrl;
    user.image_str = values_.avatarPicUrl;
    user.mobile2 = values_.phoneNumberWithoutPrefix;
    AddNewUser(user, std::move(callback));
}

// `user` may be a local of the caller, since `send` turns it into JSON before it returns. The
// session takes the user name from the reply and not from the request, and only when the backend
// accepted it. The callback hears refusals too.
void SignInApi::AddNewUser(const UserInfo& user, OnRegistered callback) {
    rest_.send(RegistrationAPI, user, [this, callback](const auto& outcome) {
        if (outcome.succeeded && outcome.reply.data) {
            values_.UserNameValue = outcome.reply.data->username;
            emit values_.profileChanged();
        }
        if (callback)
            callback(outcome.reply);
    });
}

void SignInApi::GetUserDetails(const QString& userName, const QString& phoneNumberWithoutPrefix,
                               const QString& email, const QString& /*password*/, OnLogin callback,
                               bool second) {
    // The phone number wins only when it has at least ten characters. One of nine gives way to the
    // email address, and without an email address the user name is used.
    const QString& id = phoneNumberWithoutPrefix.size() > 9 ? phoneNumberWithoutPrefix
                        : !email.isEmpty()                  ? email
                                                            : userName;
    GetUserDetailsRequest(id, {}, std::move(callback), second);
}

void SignInApi::ZorvikGetUserDetails(const QString& userId, const QString& verificationId, OnLogin callback,
                                     bool second) {
    // The verification id must stay the last value of the query, because `Redaction::address`
    // treats everything after its key as the secret. It is encoded here since `get` appends the
    // query as it is.
    GetUserDetailsRequest(userId, "&&mobileVerificationID=" + percentEncoded(verificationId),
                          std::move(callback), second);
}

void SignInApi::GetUserDetailsRequest(const QString& id, const QString& moreQuery, OnLogin callback,
                                      bool second) {
    // No request goes out for an empty id, and the callback runs before this method returns.
    if (id.isEmpty())
        return deliverFailure(callback);
    rest_.get(LoginAPI, percentEncoded(id) + moreQuery,
              [this, callback, second](const auto& outcome) { handleLogin(outcome, callback, second); });
}

void SignInApi::signInWithPassword(const QString& id, const QString& password, OnLogin callback,
                                   const QString& code) {
    rest_.send(PasswordLoginAPI, PasswordDetails{id, password, code},
               [this, callback](const auto& outcome) { handleLogin(outcome, callback, false); });
}

// The order matters: listeners of `signedIn` and the callback must find the user and the limits
// already in place. The signal is raised only for an accepted reply that holds a user, while the
// callback runs for refusals and faults as well.
void SignInApi::handleLogin(const Outcome<LoginReply>& outcome, const OnLogin& callback, bool second) {
    const bool accepted = outcome.succeeded && outcome.reply.data;
    if (accepted)
        user_.applyUser(*outcome.reply.data, UserMirror::Source::SignIn);
    // Even a refusal carries configuration, so any readable reply is used. Callers that pass
    // `second` keep the limits and version already in hand.
    if (outcome.fault == RequestFault::None && !second) {
        config_.SetPotChaalBoot(outcome.reply);
        config_.SetVersion(outcome.reply);
    }
    if (accepted)
        emit signedIn();
    deliver(outcome, callback);
}

// A refused code is announced by `otpRefused` and a message, and the login callback is not called
// for it. In the other cases the callback hears the fault, or the result of the login that
// follows.
void SignInApi::GameVerifyOTPAPICall(const QString& userId, const QString& otp, OnLogin callback) {
    rest_.send(verifyOTPAPI, VerifyOTPDetails{userId, otp}, [this, userId, callback](const auto& outcome) {
        if (outcome.fault != RequestFault::None)
            return deliver(outcome, callback);
        if (!outcome.succeeded) {
            emit otpRefused(outcome.reply.resend_seconds);
            return messages_.ShowErrorMessage("Invalid OTP entered !!!");
        }
        if (!outcome.reply.data)
            return deliverFailure(callback);
        // The backend may accept the code without issuing an id. The configured fallback then
        // takes its place, both in the session state and in the login request.
        const QString& issued = outcome.reply.data->otp_ref_Id;
        values_.mobileVerificationId = issued.isEmpty() ? fallbackVerificationId_ : issued;
        ZorvikGetUserDetails(userId, values_.mobileVerificationId, callback);
    });
}

void SignInApi::UpdateTokenAPICall(const QString& userId, const QString& token) {
    rest_.report("PUT", UpdateTokenAPI, TokenDetails{userId, token});
}

void SignInApi::CheckForApplicationUpdate() {
    // Each check takes a new number, and an answer counts only if no later check has begun. With
    // checks 1 and 2 out, the answer to 1 raises neither signal, whichever comes first.
    rest_.get(apiApplicationUpdate, {}, [this, check = ++latestUpdateCheck_](const auto& outcome) {
        if (check != latestUpdateCheck_)
            return;
        if (outcome.reply.status == "success" && outcome.reply.isUpdate)
            emit updateOffered(outcome.reply);
        else
            emit upToDate();
    });
}

} // namespace zorvik
