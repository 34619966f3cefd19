#pragma once

#include "standins/backend/Call.h"
#include "standins/backend/Guesses.h"
#include "standins/backend/Proofs.h"

namespace zorvik::standin {

struct Context;
class Profiles;
class PasswordHashing;
struct User;
class Users;

/// Registration and the three sign-in requests: by verification id, by code and by password. Passwords are
/// hashed by `hashing`.
class SignIn {
public:
    SignIn(Context& context, Users& users, Proofs& proofs, Profiles& profiles, PasswordHashing& hashing)
        : context_(context), users_(users), proofs_(proofs), profiles_(profiles), hashing_(hashing),
          guesses_(context) {}
    Routes routes();

private:
    Handled registerUser(const Call& call);
    /// The answer to a registration of a number that has an account.
    HttpResponse registered(const User& user, bool byPhone);
    HttpResponse byVerificationId(const Call& call);
    HttpResponse byCode(const Call& call);
    Handled byPassword(const Call& call);
    /// An unproved password needs the code that was sent to the number, and counts from then on.
    HttpResponse afterPassword(const QString& caller, const QString& mobile, const QByteArray& hash,
                               const QString& code, bool right);
    HttpResponse wrongPassword();
    HttpResponse busy();
    /// An answer that a code was or wasn't sent, which says when the next may be asked for.
    HttpResponse codeSent(const char* status, const QString& mobile, bool sent, const QString& message);
    /// The answer to a code that was wrong or came too soon.
    HttpResponse codeRefused(const QString& caller, const QString& mobile, Proofs::Check check,
                             const QString& wrong);
    HttpResponse updateToken(const Call& call);

    /// The answer for a user who can't sign in whatever they show; nothing for one who can.
    std::optional<HttpResponse> barred(const std::optional<User>& user);
    HttpResponse signedIn(const QString& mobile, const QString& verificationId);
    HttpResponse reply(const char* status, const QString& message, QJsonObject more = {});

    Context& context_;
    Users& users_;
    Proofs& proofs_;
    Profiles& profiles_;
    PasswordHashing& hashing_;
    Guesses guesses_;
};

} // namespace zorvik::standin
