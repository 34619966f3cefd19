#include "standins/backend/SignIn.h"

#include "standins/backend/Configuration.h"
#include "standins/backend/Context.h"
#include "standins/backend/Profiles.h"
#include "standins/backend/Proofs.h"
#include "standins/backend/Users.h"

namespace zorvik::standin {

Routes SignIn::routes() {
    return {{"POST", "api/registration", std::bind_front(&SignIn::registerUser, this)},
            {"GET", "api/registration", std::bind_front(&SignIn::byVerificationId, this)},
            {"PUT", "api/registration", std::bind_front(&SignIn::byCode, this)},
            {"POST", "api/login", std::bind_front(&SignIn::byPassword, this)},
            {"PUT", "admin/updatetoken", std::bind_front(&SignIn::updateToken, this)}};
}

HttpResponse SignIn::registerUser(const Call& call) {
    const QString mobile = call.text("mobile");
    const QString name = call.text("username");
    const QString password = call.text("password");
    const QString referralCode = call.text("referral_codeby");
    const bool referred = call.flag("HaveReferralCode");
    const QByteArray avatar = call.picture("image_str");
    const QJsonObject details = Profiles::detailsOf(call);
    // The phone sign-in fills the password with the user id, which anyone could guess.
    const bool byPhone = password == mobile;

    if (!Users::isMobileNumber(mobile))
        return answer("420", "Please enter a mobile number of ten digits.");
    if (const auto user = users_.find(mobile)) {
        if (user->blocked)
            return *barred(user);
        if (byPhone)
            proofs_.sendCode(mobile);
        return answer("404", "This number is already registered.");
    }

    users_.create(mobile, {}, details);
    if (Users::isUserName(name) && !users_.named(name))
        users_.claimName(mobile, name);
    if (!avatar.isEmpty())
        profiles_.setAvatar(mobile, avatar);
    if (referred)
        users_.setReferrer(mobile, referralCode);
    if (!byPhone && !password.isEmpty())
        proofs_.setPassword(mobile, password);
    // The app now waits for a code, except after a referral, when it asks for one itself.
    if (byPhone && !referred)
        proofs_.sendCode(mobile);
    return answer("200", "OK", {{"data", profiles_.record(mobile)}});
}

HttpResponse SignIn::byVerificationId(const Call& call) {
    const QString mobile = call.query("mobile");
    const QString id = call.hasQuery("mobileVerificationID") ? call.query("mobileVerificationID") : "";
    if (const auto refusal = barred(users_.find(mobile)))
        return *refusal;
    if (proofs_.checkId(mobile, id))
        return signedIn(mobile, id);
    proofs_.sendCode(mobile);
    return reply("201", "OTP sent");
}

HttpResponse SignIn::byCode(const Call& call) {
    const QString mobile = call.text("mobile");
    const QString code = call.text("otp");
    if (const auto refusal = barred(users_.find(mobile)))
        return *refusal;
    if (!proofs_.checkCode(mobile, code))
        return reply("420", "Invalid OTP");
    users_.updateProfile(mobile, {{"ismobile_verify", true}});
    return signedIn(mobile, proofs_.issueId(mobile));
}

HttpResponse SignIn::byPassword(const Call& call) {
    const QString id = call.text("mobile");
    const QString password = call.text("password");
    const auto user = Users::isUserName(id) ? users_.named(id) : users_.find(id);
    if (const auto refusal = barred(user))
        return *refusal;
    const Proofs::Verdict verdict = proofs_.checkPassword(user->mobile, password);
    if (verdict == Proofs::Verdict::Right)
        return signedIn(user->mobile, proofs_.issueId(user->mobile));
    return reply("420", verdict == Proofs::Verdict::Locked ? "Too many tries. Please try again later."
                                                           : "Wrong mobile number or password.");
}

HttpResponse SignIn::updateToken(const Call& call) {
    // This backend sends no push messages, so it has no reason to keep the token.
    call.text("token", 4096);
    return users_.find(call.text("mobile")) ? answer("200", "OK") : unknownUser();
}

std::optional<HttpResponse> SignIn::barred(const std::optional<User>& user) {
    // A computer player's id is no mobile number, which keeps people out of its account.
    if (!user || !Users::isMobileNumber(user->mobile))
        return reply("404", "User not found");
    if (user->blocked)
        return reply("404", "User is blocked!");
    return std::nullopt;
}

HttpResponse SignIn::signedIn(const QString& mobile, const QString& verificationId) {
    QJsonObject user = profiles_.record(mobile);
    user["otp_ref_Id"] = verificationId;
    return reply("200", "OK", {{"data", user}});
}

HttpResponse SignIn::reply(const char* status, const QString& message, QJsonObject more) {
    more["data_2"] = limitTables();
    more["data_3"] = versionRecord(context_);
    return answer(status, message, more);
}

} // namespace zorvik::standin
