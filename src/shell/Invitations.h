#pragma once

#include <QMap>
#include <QString>

namespace zorvik {

class Log;
class Random;

/// The query of a link that opened the application.
class LinkParameters {
public:
    static void OnDynamicLink(const QString& address, Log& log);

    void SetRequestParameters(const QString& query);
    bool HasKey(const QString& key) const { return parameters.contains(key); }
    QString GetValue(const QString& key) const { return parameters.value(key); }

private:
    QMap<QString, QString> parameters;
};

QString RandomString(Random& random, int size, bool lowerCase);
/// A code made from the name, such as "ASHA4821KQZD"; empty for an empty name.
QString GetNewNameWithNumber(Random& random, const QString& displayName);

} // namespace zorvik
