#include "shell/EmailAddress.h"

#include <QRegularExpression>

namespace zorvik {

bool validateEmail(const QString& email) {
    constexpr qsizetype longestAddress = 254;
    // No two repetitions here can match the same text, so a near miss never backtracks far.
    static const QRegularExpression MatchEmailPattern = [] {
        const QString local = R"((?:[\w-]++\.)++[\w-]++|[\w-]{2,}+|[a-zA-Z])";
        const QString octet = "(?:[0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])";
        const QString name = R"((?:[a-zA-Z][\w-]++\.)++[a-zA-Z]{2,4})";
        const QString whole = QString(R"((?:%1)@(?:%2(?:\.%2){3}|%3))").arg(local, octet, name);
        return QRegularExpression(QRegularExpression::anchoredPattern(whole),
                                  QRegularExpression::UseUnicodePropertiesOption);
    }();
    return email.size() <= longestAddress && MatchEmailPattern.match(email).hasMatch();
}

} // namespace zorvik
