#include "standins/backend/Proofs.h"

#include "platform/engine/Random.h"
#include "standins/backend/Context.h"
#include "standins/backend/SmsInbox.h"

#include <QCryptographicHash>

#include <sodium.h>

namespace zorvik::standin {

namespace {

// An id is random and long, so a fast hash hides it well enough.
QByteArray digestOf(const QString& id) {
    return QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

void Proofs::sendCode(const QString& mobile) {
    const QString digits = QString::number(context_.random.Range(100'000, 1'000'000));
    codes_[mobile] = {digits, context_.now() + codeSeconds, maxTries};
    // The app looks for the product's name and for a word of exactly six characters.
    inbox_.send(mobile, digits + " is your Zorvik sign-in code. Do not share it with anyone.");
}

bool Proofs::checkCode(const QString& mobile, const QString& code) {
    const auto sent = codes_.find(mobile);
    if (sent == codes_.end())
        return false;
    const bool right = context_.now() < sent->expires && code == sent->digits;
    if (right || --sent->triesLeft == 0)
        codes_.erase(sent);
    return right;
}

QByteArray Proofs::hashOf(const QString& password) {
    const QByteArray secret = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, secret.constData(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QByteArray(hash);
}

bool Proofs::matches(const QByteArray& hash, const QString& password) {
    const QByteArray secret = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), secret.constData(), secret.size()) == 0;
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
