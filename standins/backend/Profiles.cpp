/*
 * Serves the requests that read and edit a user's profile, and puts together the record that the
 * app gets back. Each handler reads its fields from the Call, has Users look up or change the
 * user, and answers with a status text and mostly a data object. Pictures bypass Users:
 * setAvatar() and avatar() use the avatars table directly. record() joins the user's own fields
 * with those of Documents and Payouts, and update() calls it after its write, so that the reply
 * shows the new state.
 */
#include "standins/backend/Profiles.h"

#include "standins/backend/Context.h"
#include "standins/backend/Documents.h"
#include "standins/backend/Payouts.h"
#include "standins/backend/Users.h"

namespace zorvik::standin {

namespace {

// `exist` tells whether the name is taken by someone else, so a claim that succeeds answers false
// although the name is in use from then on.
QJsonObject nameRecord(const QString& name, bool taken) {
    return {{"username", name}, {"exist", taken}};
}

} // namespace

// The handlers are bound to this object by plain pointer, so the routes must not be called after
// it is gone.
Routes Profiles::routes() {
    return {{"POST", "api/updateuser", std::bind_front(&Profiles::update, this)},
            {"GET", "avatars/*", std::bind_front(&Profiles::avatar, this)},
            {"POST", "api/checkusername", std::bind_front(&Profiles::claimName, this)},
            {"GET", "api/checkusername*", std::bind_front(&Profiles::checkName, this)},
            {"GET", "api/referralverification", std::bind_front(&Profiles::checkReferralCode, this)},
            {"POST", "api/updatereferral", std::bind_front(&Profiles::setReferrer, this)},
            {"POST", "api/updatedistributorId", std::bind_front(&Profiles::setDistributor, this)}};
}

// A field that is missing from this list never reaches the profile through update(). The mobile
// number is left out, so an edit of the details can't change it.
QJsonObject Profiles::detailsOf(const Call& call) {
    QJsonObject details;
    for (const char* key : {"FirstName", "LastName", "gender", "mobile2", "email", "dob", "street1",
                            "street2", "city", "state", "zip"})
        details[key] = call.text(key);
    return details;
}

void Profiles::setAvatar(const QString& mobile, const QByteArray& jpeg) {
    // A new name for each picture, so that no cache shows the old one.
    context_.db.run("REPLACE INTO avatars VALUES (?, ?, ?)", {mobile, context_.token() + ".jpg", jpeg});
}

// The caller must have checked that the user exists: for an unknown number value() throws
// std::bad_optional_access.
QJsonObject Profiles::record(const QString& mobile) {
    const User user = users_.find(mobile).value();
    const QString picture =
        context_.db.value("SELECT name FROM avatars WHERE mobile = ?", {mobile}).toString();
    QJsonObject fields{{"mobile", mobile},
                       {"username", user.name},
                       {"referral_code", user.name},
                       {"avatar_url", picture.isEmpty() ? "" : "avatars/" + picture},
                       {"isbotstatus", context_.switches.computerPlayers},
                       {"botthreshold", 5},
                       {"ismaintenance", context_.switches.maintenance ? 1 : 0}};
    // A later source replaces a field of the same name, so the profile overrides the fields set
    // above, documents override the profile, and payouts override them all. A new key in one of
    // them must not clash with another's.
    for (const QJsonObject& more : {user.profile, documents_.record(mobile), payouts_.record(mobile)}) {
        for (auto field = more.begin(); field != more.end(); ++field)
            fields[field.key()] = field.value();
    }
    return fields;
}

// A request does one of two things: with a picture it changes only the avatar, and the details
// sent along are ignored; without one it stores the details.
HttpResponse Profiles::update(const Call& call) {
    const QString mobile = call.text("mobile");
    const QByteArray jpeg = call.picture("image_str");
    const QJsonObject details = detailsOf(call);
    if (!users_.find(mobile))
        return unknownUser();
    // An avatar update leaves every other field empty; it must not wipe the details.
    if (jpeg.isEmpty())
        users_.updateProfile(mobile, details);
    else
        setAvatar(mobile, jpeg);
    return answer("200", "Your profile is updated.", {{"data", record(mobile)}});
}

HttpResponse Profiles::avatar(const Call& call) {
    // The lookup goes by the picture's name, which record() hands out as avatar_url, and not by
    // the mobile number.
    const QVariant jpeg = context_.db.value("SELECT jpeg FROM avatars WHERE name = ?", {call.rest()});
    if (!jpeg.isValid())
        throw BadRequest{"No such picture", 404};
    return content("image/jpeg", jpeg.toByteArray());
}

HttpResponse Profiles::claimName(const Call& call) {
    const QString name = call.text("_userName");
    const auto user = users_.find(call.text("mobile"));
    if (!user)
        return unknownUser();
    if (!Users::isUserName(name))
        return answer("420", "A user name has 4 to 12 small letters or digits and starts with a letter.");
    // The answer to an earlier claim may have been lost on the way.
    if (user->name == name)
        return answer("200", "OK", {{"data", nameRecord(name, false)}});
    // A name can't be changed once it is set. It is also the user's referral code, so a change
    // would break the codes that others were given.
    if (!user->name.isEmpty())
        return answer("420", "You have a user name already.");
    if (users_.named(name))
        return answer("420", "That user name is taken. Please try another.",
                      {{"data", nameRecord(name, true)}});

    users_.claimName(user->mobile, name);
    // The bonus is divided by 100 to show rupees: 50000 would read as Rs 500. A repeated claim is
    // answered further up and gets no second welcome.
    const QJsonObject welcome{
        {"title", "Welcome to Zorvik!"},
        {"description", QString("Rs %1 of test money is in your wallet. Pick a table and enjoy the game.")
                            .arg(Users::welcomeBonus / 100)}};
    return answer("200", "OK", {{"data", nameRecord(name, false)}, {"data2", welcome}});
}

// The status is 200 either way, and only `exist` gives the result. It reserves nothing, so
// claimName() looks the name up again.
HttpResponse Profiles::checkName(const Call& call) {
    return answer("200", "OK", {{"data", nameRecord(call.rest(), users_.named(call.rest()).has_value())}});
}

HttpResponse Profiles::checkReferralCode(const Call& call) {
    const bool known = users_.named(call.query("referralcode")).has_value();
    return answer(known ? "200" : "404", known ? "OK" : "That referral code is not valid.",
                  {{"data", QJsonObject{{"isreferral", known}}}});
}

HttpResponse Profiles::setReferrer(const Call& call) {
    if (!users_.setReferrer(call.text("mobile"), call.text("referral_codeby")))
        return answer("404", "That referral code can't be used.");
    return answer("200", "OK");
}

// The distributor is given by user name, the user by mobile number. If either is unknown, the
// answer is the same and nothing is stored.
HttpResponse Profiles::setDistributor(const Call& call) {
    const QString mobile = call.text("mobile");
    const QString distributor = call.text("distributor_Id");
    if (!users_.find(mobile) || !users_.named(distributor))
        return unknownUser();
    users_.updateProfile(mobile, {{"distributor_Id", distributor}});
    return answer("200", "OK", {{"data", QJsonObject{{"mobile", mobile}, {"distributor_Id", distributor}}}});
}

} // namespace zorvik::standin
