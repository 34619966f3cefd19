#pragma once

#include "standins/common/PasswordHashing.h"

#include <QJsonObject>
#include <QString>

#include <functional>

namespace zorvik::standin {

class Database;

// A password hashed or checked in two steps, so that the slow one can leave the event loop: the hashing
// service does `task` on a worker, then `then` takes its result and gives the user's id.
struct PasswordStep {
    PasswordTask task;
    std::function<QString(const QByteArray&)> then;
};

// Who may sign in to the cloud, and the sessions that outlast a dropped line. Refusals throw CloudRefusal.
class CloudAccounts {
public:
    // Asks the game backend whether a verification id belongs to a user id.
    using Verifier = std::function<bool(const QString& userId, const QString& verificationId)>;

    CloudAccounts(Database& db, Verifier verifier);

    // Gives the user's id.
    QString verifyPlayer(const QString& userId, const QString& verificationId) const;
    // The task's caller is left to the one who runs it.
    PasswordStep verifyEmail(const QString& email, const QString& password);
    PasswordStep create(const QString& email, const QString& password);
    // No mail leaves the stand-in: asking for the verification counts as having followed it.
    void confirmEmail(const QString& user);
    QJsonObject describe(const QString& user);

    QString openSession(const QString& user, qint64 now);
    // The session's user, or nothing.
    QString resume(const QString& token, qint64 now);
    void closeSession(const QString& token);

private:
    Database& db_;
    Verifier verifier_;
};

// 128 bits from the system's secure generator, in hex.
QString newCloudToken();

} // namespace zorvik::standin
