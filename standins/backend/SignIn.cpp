/*
 * Opens accounts and signs users in by verification id, code or password. A request that needs a
 * password hashed returns a `Deferred`: its task goes to the hashing, and its function finishes
 * the answer with the result, after looking up again what may have changed meanwhile. A password
 * given at registration stays unproved until it is entered along with a code sent to the number.
 * Successful sign-ins end in `signedIn`, which hands out the verification id.
 */
#include "standins/backend/SignIn.h"

#include "standins/backend/Configuration.h"
#include "standins/backend/Context.h"
#include "standins/backend/Profiles.h"
#include "standins/backend/Proofs.h"
#include "standins/backend/Users.h"
#include "standins/common/PasswordHashing.h"

namespace zorvik::standin {

Routes SignIn::routes() {
    return {{"POST", "api/registration", std::bind_front(&SignIn::registerUser, this)},
            {"GET", "api/registration", std::bind_front(&SignIn::byVerificationId, this)},
            {"PUT", "api/registration", std::bind_front(&SignIn::byCode, this)},
            {"POST", "api/login", std::bind_front(&SignIn::byPassword, this)},
            {"PUT", "admin/updatetoken", std::bind_front(&SignIn::updateToken, this)}};
}

Handled SignIn::registerUser(const Call& call) {
    const QString mobile = call.text("mobile");
    const QString name = call.text("username");
    const QString password = call.text("password");
    const QString referralCode = call.text("referral_codeby");
    const bool referred = call.flag("HaveReferralCode");
    const QByteArray avatar = call.picture("image_str");
    const QJsonObject details = Profiles::detailsOf(call);
    // The phone sign-in fills the password with the user id, which anyone could guess.
    const bool byPhone = password == mobile;
    // An empty password opens an account without one, like the phone sign-in, but leaves `byPhone`
    // false, so `registered` sends no code for it.
    const bool withPassword = !byPhone && !password.isEmpty();

    if (!Users::isMobileNumber(mobile))
        return answer("420", "Please enter a mobile number of ten digits.");
    // The phone sign-in registers with the user id in `custom` too. Anyone else who chose the number as the
    // password would be given no password at all.
    if (byPhone && call.has("custom") && call.text("custom") != mobile)
        return answer("420", "Please choose a password that is not your mobile number.");
    if (const auto user = users_.find(mobile))
        return registered(*user, byPhone);
    // Without a stored hash the task asks for a new one; `byPassword` adds the stored hash to have
    // it compared. Whether the task is admitted is asked before anything is written, so a busy
    // answer leaves no account behind.
    const PasswordTask task{{call.caller(), mobile}, password};
    if (withPassword && !hashing_.admits(task))
        return busy();

    // Holds copies, because with a password it runs after this call has returned and its locals
    // are gone.
    const auto open = [this, mobile, name, details, avatar, referred, referralCode] {
        // Comes first, as the rows for the avatar and the password refer to the user's row.
        users_.create(mobile, {}, details);
        // A name that is malformed or taken doesn't stop the registration; the account is opened
        // without it.
        if (Users::isUserName(name) && !users_.named(name))
            users_.claimName(mobile, name);
        if (!avatar.isEmpty())
            profiles_.setAvatar(mobile, avatar);
        if (referred)
            users_.setReferrer(mobile, referralCode);
    };
    if (!withPassword) {
        open();
        // The app now waits for a code, except after a referral, when it asks for one itself.
        if (!referred)
            proofs_.sendCode(mobile);
        return answer("200", "OK", {{"data", profiles_.record(mobile)}});
    }
    // The account is opened with its password hash, in one transaction, so that no failure leaves an
    // account without its password.
    return Deferred{task, [this, mobile, open](const QByteArray& hash) {
                        // Here an empty result is a failure, whereas in `byPassword` it means a
                        // wrong password. Throwing before `open` leaves no account.
                        if (hash.isEmpty())
                            throw std::runtime_error("out of memory while hashing a password");
                        // Another registration of the number may have come while this one was hashed.
                        if (const auto user = users_.find(mobile))
                            return registered(*user, false);
                        open();
                        proofs_.setUnproved(mobile, hash);
                        proofs_.sendCode(mobile);
                        return answer("200",
                                      "We sent a code to this number. Enter it to confirm the password.",
                                      {{"data", profiles_.record(mobile)}});
                    }};
}

// `barred` has an answer for every blocked user, so its result can be dereferenced here. For the
// phone sign-in a code is asked for although the answer is still 404.
HttpResponse SignIn::registered(const User& user, bool byPhone) {
    if (user.blocked)
        return *barred(user);
    if (byPhone)
        proofs_.sendCode(user.mobile);
    return answer("404", "This number is already registered.");
}

HttpResponse SignIn::byVerificationId(const Call& call) {
    const QString mobile = call.query("mobile");
    const QString id = call.hasQuery("mobileVerificationID") ? call.query("mobileVerificationID") : "";
    if (const auto refusal = barred(users_.find(mobile)))
        return *refusal;
    // An accepted id signs in without a code and is handed back unchanged; otherwise the client
    // goes on with a code.
    if (proofs_.checkId(mobile, id))
        return signedIn(mobile, id);
    return codeSent("201", mobile, proofs_.sendCode(mobile), "OTP sent");
}

HttpResponse SignIn::byCode(const Call& call) {
    const QString mobile = call.text("mobile");
    const QString code = call.text("otp");
    if (const auto refusal = barred(users_.find(mobile)))
        return *refusal;
    if (const auto check = proofs_.checkCode(call.caller(), mobile, code); check != Proofs::Check::Right)
        return codeRefused(call.caller(), mobile, check, "Invalid OTP");
    users_.updateProfile(mobile, {{"ismobile_verify", true}});
    // The code came without the password, so it proves nothing about one that is still unproved.
    proofs_.dropUnproved(mobile);
    return signedIn(mobile, proofs_.issueId(mobile));
}

Handled SignIn::byPassword(const Call& call) {
    const QString id = call.text("mobile");
    const QString password = call.text("password");
    const QString code = call.has("otp") ? call.text("otp") : QString();
    const QString caller = call.caller();
    const auto user = Users::isUserName(id) ? users_.named(id) : users_.find(id);
    if (const auto refusal = barred(user))
        return *refusal;
    // `barred` has answered for a missing user, so there is one here. From now on the number in
    // the record counts, as `id` may be a user name.
    const QString mobile = user->mobile;
    // Those who have opened the account with its password before need not wait for others' misses.
    const qint64 forNumber = hashing_.knows(caller, mobile) ? 0 : guesses_.waitForNumber(mobile);
    // The longer wait counts, and the text names its cause: 30 seconds for the caller and 45 for
    // the number give 45 "for this number", while 60 and 45 give 60 "from here".
    if (const qint64 wait = std::max(guesses_.wait(caller, mobile), forNumber))
        return reply("420", QString("Too many wrong passwords %1. Try again in %2 seconds, or sign in with a "
                                    "code sent to your phone.")
                                .arg(forNumber == wait ? "for this number" : "from here")
                                .arg(wait));
    const auto stored = proofs_.password(mobile);
    if (!stored) {
        guesses_.tried(caller, mobile);
        return wrongPassword();
    }
    const PasswordTask task{{caller, mobile}, password, stored->hash};
    if (!hashing_.admits(task))
        return busy();
    // Counted before the check, so that guesses sent while this one is being hashed come after the
    // count; `afterPassword` reports a right one with `hit`. A request turned away as busy isn't
    // counted.
    guesses_.tried(caller, mobile);
    return Deferred{task, [this, caller, mobile, hash = stored->hash, code](const QByteArray& right) {
                        return afterPassword(caller, mobile, hash, code, !right.isEmpty());
                    }};
}

HttpResponse SignIn::afterPassword(const QString& caller, const QString& mobile, const QByteArray& hash,
                                   const QString& code, bool right) {
    // The password may have gone or changed while it was being checked.
    const auto stored = proofs_.password(mobile);
    // If the hash differs now, the result belongs to a password that no longer holds.
    if (!right || !stored || stored->hash != hash)
        return wrongPassword();
    guesses_.hit(caller, mobile);
    // Proving takes two requests: the first, without a code, has one sent and gets 201; the second
    // brings the password again together with the code.
    if (!stored->proved) {
        if (code.isEmpty())
            return codeSent("201", mobile, proofs_.sendCode(mobile),
                            "We sent a code to this number. Enter it to confirm the password.");
        if (const auto check = proofs_.checkCode(caller, mobile, code); check != Proofs::Check::Right)
            return codeRefused(caller, mobile, check, "The code is wrong or has expired.");
        proofs_.prove(mobile);
        users_.updateProfile(mobile, {{"ismobile_verify", true}});
    }
    return signedIn(mobile, proofs_.issueId(mobile));
}

HttpResponse SignIn::wrongPassword() {
    return reply("420", "Wrong mobile number or password.");
}

HttpResponse SignIn::busy() {
    return answer("420", "Too many requests at once. Please try again in a moment.");
}

// The status is the same whether or not a new code went out; only the message differs. The callers
// ask for the code before this runs, so the wait read here takes a new code into account.
HttpResponse SignIn::codeSent(const char* status, const QString& mobile, bool sent, const QString& message) {
    const qint64 wait = proofs_.codeWait(mobile);
    return reply(
        status,
        sent ? message
             : QString("We can send this number a new code in %1 seconds. The last one works for five "
                       "minutes after it came.")
                   .arg(wait),
        {{"resend_seconds", wait}});
}

HttpResponse SignIn::codeRefused(const QString& caller, const QString& mobile, Proofs::Check check,
                                 const QString& wrong) {
    // There are two waits: `checkWait` for trying a code again, named only after too many wrong
    // ones, and `codeWait` for asking for a new one, sent in either case.
    return reply(
        "420",
        check == Proofs::Check::TooSoon
            ? QString("Too many wrong codes. Try again in %1 seconds.").arg(proofs_.checkWait(caller, mobile))
            : wrong,
        {{"resend_seconds", proofs_.codeWait(mobile)}});
}

HttpResponse SignIn::updateToken(const Call& call) {
    // This backend sends no push messages, so it has no reason to keep the token.
    call.text("token", 4096);
    return users_.find(call.text("mobile")) ? answer("200", "OK") : unknownUser();
}

// Callers must ask this before they use the user, as it is what rules out an empty one.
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

// Adds the limit tables and the version to sign-in answers, refusals included; `busy` and the
// registration answers go without them.
HttpResponse SignIn::reply(const char* status, const QString& message, QJsonObject more) {
    more["data_2"] = limitTables();
    more["data_3"] = versionRecord(context_);
    return answer(status, message, more);
}

} // namespace zorvik::standin
