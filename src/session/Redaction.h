#pragma once

#include <QJsonValue>
#include <QStringList>

namespace zorvik {

/// Makes one request and its answer fit for the log. Secrets, bank and document numbers and pictures are left
/// out, and so is any echo of them in a later message of the same exchange.
class Redaction {
public:
    QString address(const QString& address);
    /// A text that is not a JSON object could hold anything, so only its size is told.
    QString body(const QByteArray& json);
    QString message(QString text) const;

private:
    QJsonValue withoutSecrets(const QJsonValue& value, int depth);
    void remember(const QString& secret);

    QStringList secrets_;
};

} // namespace zorvik
