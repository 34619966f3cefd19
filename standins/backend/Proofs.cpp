#include "standins/backend/Proofs.h"

#include "platform/engine/Random.h"
#include "standins/backend/Context.h"
#include "standins/backend/SmsInbox.h"

#include <QCryptographicHash>

#include <sodium.h>

namespace zorvik::standin {

namespace {

// An id is random and long, so a fast hash hides it well enough.
QByteArray hashOf(const QString& id) {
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

void Proofs::setPassword(const QString& mobile, const QString& password) {
    const QByteArray secret = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, secret.constData(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    context_.db.run("REPLACE INTO passwords (mobile, hash) VALUES (?, ?)",
                    {mobile, QString::fromLatin1(hash)});
}

Proofs::Verdict Proofs::checkPassword(const QString& mobile, const QString& password) {
    const auto row = context_.db.row("SELECT * FROM passwords WHERE mobile = ?", {mobile});
    if (!row)
        return Verdict::Wrong;
    const bool missedLately = context_.now() < row->value("last_miss").toLongLong() + lockSeconds;
    const int misses = missedLately ? row->value("misses").toInt() : 0;
    if (misses >= maxTries)
        return Verdict::Locked;

    const QByteArray secret = password.toUtf8();
    const QByteArray hash = row->value("hash").toByteArray();
    const bool right = crypto_pwhash_str_verify(hash.constData(), secret.constData(), secret.size()) == 0;
    context_.db.run("UPDATE passwords SET misses = ?, last_miss = ? WHERE mobile = ?",
                    {right ? 0 : misses + 1, context_.now(), mobile});
    return right ? Verdict::Right : Verdict::Wrong;
}

QString Proofs::issueId(const QString& mobile) {
    const QString id = context_.token();
    context_.db.run("REPLACE INTO verifications VALUES (?, ?)", {mobile, hashOf(id)});
    return id;
}

bool Proofs::checkId(const QString& mobile, const QString& id) {
    return context_.db
        .value("SELECT 1 FROM verifications WHERE mobile = ? AND hash = ?", {mobile, hashOf(id)})
        .isValid();
}

} // namespace zorvik::standin
