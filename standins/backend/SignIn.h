#pragma once

#include "standins/backend/Call.h"

namespace zorvik::standin {

struct Context;
class Profiles;
class Proofs;
struct User;
class Users;

/// Registration and the three sign-in requests: by verification id, by code and by password.
class SignIn {
public:
    SignIn(Context& context, Users& users, Proofs& proofs, Profiles& profiles)
        : context_(context), users_(users), proofs_(proofs), profiles_(profiles) {}
    Routes routes();

private:
    HttpResponse registerUser(const Call& call);
    HttpResponse byVerificationId(const Call& call);
    HttpResponse byCode(const Call& call);
    HttpResponse byPassword(const Call& call);
    HttpResponse updateToken(const Call& call);

    /// The answer for a user who can't sign in whatever they show; nothing for one who can.
    std::optional<HttpResponse> barred(const std::optional<User>& user);
    HttpResponse signedIn(const QString& mobile, const QString& verificationId);
    HttpResponse reply(const char* status, const QString& message, QJsonObject more = {});

    Context& context_;
    Users& users_;
    Proofs& proofs_;
    Profiles& profiles_;
};

} // namespace zorvik::standin
