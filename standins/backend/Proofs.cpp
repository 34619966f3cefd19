#include "standins/backend/Proofs.h"

#include "platform/engine/Random.h"
#include "standins/backend/Context.h"
#include "standins/backend/SmsInbox.h"

#include <QCryptographicHash>

namespace zorvik::standin {

namespace {

constexpr qsizetype mostCodesKept = 100'000;

// An id is random and long, so a fast hash hides it well enough.
QByteArray digestOf(const QString& id) {
    return QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

qint64 Proofs::codeWait(const QString& mobile) const {
    // A code that could not be checked yet would only use up one of the hour's codes.
    return std::max(sent_.wait(mobile), missesByNumber_.wait(mobile));
}

bool Proofs::sendCode(const QString& mobile) {
    if (codeWait(mobile) > 0)
        return false;
    if (codes_.size() >= mostCodesKept)
        codes_.removeIf([now = context_.now()](const auto& code) { return code.value().expires <= now; });
    const QString digits = QString::number(context_.random.Range(100'000, 1'000'000));
    codes_[mobile] = {digits, context_.now() + codeSeconds, maxTries};
    sent_.add(mobile);
    // The app looks for the product's name and for a word of exactly six characters.
    inbox_.send(mobile, digits + " is your Zorvik sign-in code. Do not share it with anyone.");
    return true;
}

qint64 Proofs::checkWait(const QString& caller, const QString& mobile) const {
    return std::max(missesByNumber_.wait(mobile), missesByCaller_.wait(caller));
}

Proofs::Check Proofs::checkCode(const QString& caller, const QString& mobile, const QString& code) {
    if (checkWait(caller, mobile) > 0)
        return Check::TooSoon;
    const auto sent = codes_.find(mobile);
    if (sent != codes_.end() && context_.now() < sent->expires && code == sent->digits) {
        codes_.erase(sent);
        // Only the owner can use a code, so the codes that the owner used leave the pace to the others.
        sent_.takeBackLatest(mobile);
        return Check::Right;
    }
    // A wrong code counts whether or not the number had a code left to match, so that the misses of an hour
    // bound every try that was answered.
    missesByNumber_.add(mobile);
    missesByCaller_.add(caller);
    if (sent != codes_.end() && --sent->triesLeft == 0)
        codes_.erase(sent);
    return Check::Wrong;
}

void Proofs::setUnproved(const QString& mobile, const QByteArray& hash) {
    context_.db.run("REPLACE INTO user_passwords (mobile, hash, proved) VALUES (?, ?, 0)",
                    {mobile, QString::fromLatin1(hash)});
}

std::optional<Proofs::Password> Proofs::password(const QString& mobile) {
    const auto row = context_.db.row("SELECT hash, proved FROM user_passwords WHERE mobile = ?", {mobile});
    if (!row)
        return std::nullopt;
    return Password{row->value("hash").toByteArray(), row->value("proved").toBool()};
}

void Proofs::prove(const QString& mobile) {
    context_.db.run("UPDATE user_passwords SET proved = 1 WHERE mobile = ?", {mobile});
}

void Proofs::dropUnproved(const QString& mobile) {
    context_.db.run("DELETE FROM user_passwords WHERE mobile = ? AND NOT proved", {mobile});
}

QString Proofs::issueId(const QString& mobile) {
    const QString id = context_.token();
    context_.db.run("REPLACE INTO verifications VALUES (?, ?)", {mobile, digestOf(id)});
    return id;
}

bool Proofs::checkId(const QString& mobile, const QString& id) {
    return context_.db
        .value("SELECT 1 FROM verifications WHERE mobile = ? AND hash = ?", {mobile, digestOf(id)})
        .isValid();
}

} // namespace zorvik::standin
