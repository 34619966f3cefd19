#include "standins/cloud/CloudAccounts.h"

#include "platform/cloud/CloudResult.h"
#include "standins/cloud/LiveTree.h"
#include "standins/common/Database.h"

#include <QCryptographicHash>

#include <sodium.h>

namespace zorvik::standin {

namespace {

constexpr qint64 sessionLife = 30LL * 24 * 3600 * 1000;
constexpr qsizetype minPassword = 6;

QByteArray digest(const QString& token) {
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

QString newCloudToken() {
    QByteArray bytes(16, '\0');
    randombytes_buf(bytes.data(), size_t(bytes.size()));
    return QString::fromLatin1(bytes.toHex());
}

CloudAccounts::CloudAccounts(Database& db, Verifier verifier) : db_(db), verifier_(std::move(verifier)) {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
    db_.run("CREATE TABLE IF NOT EXISTS cloud_accounts (user TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE"
            " COLLATE NOCASE, password TEXT NOT NULL, verified INTEGER NOT NULL DEFAULT 0)");
    db_.run("CREATE TABLE IF NOT EXISTS cloud_sessions (token BLOB PRIMARY KEY, user TEXT NOT NULL,"
            " expires INTEGER NOT NULL)");
}

QString CloudAccounts::verifyPlayer(const QString& userId, const QString& verificationId) const {
    // A '-' would make the id of a private chat ambiguous.
    if (!CloudRef::isKey(userId) || userId.contains('-') || verificationId.isEmpty() ||
        !verifier_(userId, verificationId))
        throw CloudRefusal{cloudError::denied};
    return userId;
}

PasswordStep CloudAccounts::verifyEmail(const QString& email, const QString& password) {
    const auto account = db_.row("SELECT user, password FROM cloud_accounts WHERE email = ?", {email});
    const CloudRefusal wrong{"The e-mail address or the password is wrong"};
    if (!account)
        throw wrong;
    return {{{{}, email.toLower()}, password, account->value(1).toByteArray()},
            [user = account->value(0).toString(), wrong](const QByteArray& right) {
                if (right.isEmpty())
                    throw wrong;
                return user;
            }};
}

PasswordStep CloudAccounts::create(const QString& email, const QString& password) {
    const QStringList halves = email.split('@');
    if (halves.size() != 2 || halves.contains(QString()) || email.size() > 254)
        throw CloudRefusal{"The e-mail address is badly formed"};
    if (password.size() < minPassword)
        throw CloudRefusal{"The password is too short"};
    const CloudRefusal taken{"The e-mail address is already in use"};
    // Spares a hash; the insert checks again, since another may take the address meanwhile.
    if (db_.row("SELECT 1 FROM cloud_accounts WHERE email = ?", {email}))
        throw taken;
    return {{{{}, email.toLower()}, password}, [this, email, taken](const QByteArray& hash) {
                if (hash.isEmpty())
                    throw CloudRefusal{"The service is out of memory"};
                const QString user = 'u' + newCloudToken();
                if (db_.run("INSERT OR IGNORE INTO cloud_accounts (user, email, password) VALUES (?, ?, ?)",
                            {user, email, QString::fromLatin1(hash)}) == 0)
                    throw taken;
                return user;
            }};
}

void CloudAccounts::confirmEmail(const QString& user) {
    if (db_.run("UPDATE cloud_accounts SET verified = 1 WHERE user = ?", {user}) == 0)
        throw CloudRefusal{"The user has no e-mail address"};
}

QJsonObject CloudAccounts::describe(const QString& user) {
    const auto account = db_.row("SELECT email, verified FROM cloud_accounts WHERE user = ?", {user});
    return {{"user", user},
            {"email", account ? account->value(0).toString() : QString()},
            {"verified", account && account->value(1).toBool()}};
}

QString CloudAccounts::openSession(const QString& user, qint64 now) {
    const QString token = newCloudToken();
    db_.run("DELETE FROM cloud_sessions WHERE expires <= ?", {now});
    db_.run("INSERT INTO cloud_sessions VALUES (?, ?, ?)", {digest(token), user, now + sessionLife});
    return token;
}

QString CloudAccounts::resume(const QString& token, qint64 now) {
    return db_.value("SELECT user FROM cloud_sessions WHERE token = ? AND expires > ?", {digest(token), now})
        .toString();
}

void CloudAccounts::closeSession(const QString& token) {
    db_.run("DELETE FROM cloud_sessions WHERE token = ?", {digest(token)});
}

} // namespace zorvik::standin
