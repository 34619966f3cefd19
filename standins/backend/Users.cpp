/*
 * Keeps accounts as rows of the users table and hands them out as User values, with the profile
 * stored as JSON text in one column. Money goes through the Ledger: creating an account opens its
 * wallet, while claiming a name and rewarding a referrer post bonuses. A referrer has to be set
 * before a reward can find anyone to pay.
 */
#include "standins/backend/Users.h"

#include "standins/backend/Context.h"
#include "standins/backend/Ledger.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace zorvik::standin {

namespace {

std::optional<User> userOf(const std::optional<QSqlRecord>& row) {
    if (!row)
        return std::nullopt;
    return User{row->value("mobile").toString(), row->value("username").toString(),
                QJsonDocument::fromJson(row->value("profile").toByteArray()).object(),
                row->value("blocked").toBool()};
}

QString textOf(const QJsonObject& profile) {
    return QString::fromUtf8(QJsonDocument(profile).toJson(QJsonDocument::Compact));
}

} // namespace

bool Users::isMobileNumber(const QString& text) {
    static const QRegularExpression pattern(R"(\A[0-9]{10}\z)");
    return pattern.match(text).hasMatch();
}

// Four to twelve characters, the first a letter: "a@12" passes, "abc" and "Ravi7" do not. Capitals
// must stay out because named() lowers what it is given before it compares.
bool Users::isUserName(const QString& text) {
    static const QRegularExpression pattern(R"(\A[a-z][a-z0-9@]{3,11}\z)");
    return pattern.match(text).hasMatch();
}

std::optional<User> Users::find(const QString& mobile) {
    return userOf(context_.db.row("SELECT * FROM users WHERE mobile = ?", {mobile}));
}

std::optional<User> Users::named(const QString& name) {
    return userOf(context_.db.row("SELECT * FROM users WHERE username = ?", {name.toLower()}));
}

void Users::create(const QString& mobile, const QString& name, const QJsonObject& profile) {
    // An empty name is stored as NULL, which equals nothing in SQL, so named("") cannot find a
    // nameless user.
    context_.db.run("INSERT INTO users (mobile, created, username, profile) VALUES (?, ?, nullif(?, ''), ?)",
                    {mobile, context_.now(), name, textOf(profile)});
    ledger_.openWallet(mobile);
}

// Neither the old name nor the new one is checked here, and each call posts the bonus: the caller
// must have made sure of both.
void Users::claimName(const QString& mobile, const QString& name) {
    context_.db.run("UPDATE users SET username = ? WHERE mobile = ?", {name, mobile});
    ledger_.post(mobile, Ledger::Kind::Bonus, {.bonus = welcomeBonus}, "Welcome bonus");
}

void Users::updateProfile(const QString& mobile, const QJsonObject& changes) {
    // A merge patch: {"a":1,"b":2} changed by {"b":null,"c":3} becomes {"a":1,"c":3}.
    context_.db.run("UPDATE users SET profile = json_patch(profile, ?) WHERE mobile = ?",
                    {textOf(changes), mobile});
}

void Users::setBlocked(const QString& mobile, bool blocked) {
    context_.db.run("UPDATE users SET blocked = ? WHERE mobile = ?", {blocked, mobile});
}

// The condition on the old referrer sits in the update itself, so the first code wins and a later
// one changes no row.
bool Users::setReferrer(const QString& mobile, const QString& code) {
    const auto referrer = named(code);
    return referrer && referrer->mobile != mobile &&
           context_.db.run("UPDATE users SET referrer = ? WHERE mobile = ? AND referrer IS NULL",
                           {referrer->mobile, mobile}) == 1;
}

void Users::rewardReferrer(const QString& mobile) {
    // One statement tests, marks and reads, so a second call gets no row and pays nothing. Someone
    // who joined exactly 30 days ago is already too old.
    const QVariant referrer =
        context_.db.value("UPDATE users SET referral_paid = 1 WHERE mobile = ? AND referrer IS NOT NULL "
                          "AND NOT referral_paid AND created > ? RETURNING referrer",
                          {mobile, context_.now() - referralDays * Context::day});
    if (referrer.isValid())
        ledger_.post(referrer.toString(), Ledger::Kind::Bonus, {.bonus = referralBonus}, "Referral bonus");
}

} // namespace zorvik::standin
