#include "shell/signin/SignInTexts.h"

#include <QStringList>
#include <algorithm>

namespace zorvik {
namespace {

QString withoutPrefix(const QString& number, std::initializer_list<const char*> knownPrefixes) {
    constexpr qsizetype longestPrefix = 4;
    for (const char* prefix : knownPrefixes)
        if (number.startsWith(prefix))
            return number.mid(qstrlen(prefix));
    return number.size() <= mobileNumberLength + longestPrefix ? number.right(mobileNumberLength) : number;
}

} // namespace

QString typedNumberWithoutPrefix(const QString& entry) {
    return withoutPrefix(entry, {"+91", "091", "0"});
}

QString mobileDigits(const QString& entry) {
    QString digits;
    for (const QChar c : entry)
        if (c >= '0' && c <= '9')
            digits += c;
    if (entry.trimmed().startsWith("+91") && digits.size() > mobileNumberLength)
        digits.remove(0, 2);
    return digits;
}

QString pickedNumberWithoutPrefix(const QString& picked) {
    if (picked.trimmed().isEmpty() || picked.size() < mobileNumberLength)
        return {};
    if (picked.size() == mobileNumberLength)
        return picked;
    return withoutPrefix(picked, {"+91", "091", "0", "91", "+091"});
}

QString otpOfSms(const QString& sms) {
    if (!sms.contains("Zorvik") && !sms.contains("ZORVIK"))
        return {};
    for (const QString& word : sms.toLower().split(' ', Qt::SkipEmptyParts))
        if (word.size() == otpLength && std::ranges::any_of(word, [](QChar c) { return c.isDigit(); }))
            return word;
    return {};
}

} // namespace zorvik
