/*
 * Cleans up phone numbers that were typed or picked, and finds the code in an SMS. Typing passes
 * through mobileDigits at each edit, and nationalNumber then takes off the country code that it
 * had to leave.
 */
#include "shell/signin/SignInTexts.h"

#include <QStringList>
#include <algorithm>

namespace zorvik {
namespace {

QString withoutPrefix(const QString& number, std::initializer_list<const char*> knownPrefixes) {
    constexpr qsizetype longestPrefix = 4;
    // The first match wins, so longer prefixes must precede their own beginnings: with "0" before
    // "091", 0919876543210 would keep its 91.
    for (const char* prefix : knownPrefixes)
        if (number.startsWith(prefix))
            return number.mid(qstrlen(prefix));
    // Up to four unknown leading characters are dropped by keeping the last ten; anything longer
    // is returned whole.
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
    // While "+91 …" or "0…" is typed, its code goes only once the number's own digits follow.
    const bool plus = entry.trimmed().startsWith('+');
    // "+919876543" keeps its code, as its nine digits could still change; "+91987654321" has
    // eleven and becomes 987654321, ready for the last digit.
    if (plus && digits.startsWith("91") && digits.size() > mobileNumberLength)
        return digits.mid(2);
    if (!plus && digits.startsWith('0') && digits.size() > mobileNumberLength)
        return digits.mid(1);
    return plus ? '+' + digits : digits;
}

QString nationalNumber(const QString& kept) {
    if (kept.startsWith("+91"))
        return kept.mid(3);
    // The length is checked because a ten-digit number may itself begin with 91.
    if (kept.size() == mobileNumberLength + 2 && kept.startsWith("91"))
        return kept.mid(2);
    if (kept.size() == mobileNumberLength + 3 && kept.startsWith("091"))
        return kept.mid(3);
    return kept;
}

QString pickedNumberWithoutPrefix(const QString& picked) {
    if (picked.trimmed().isEmpty() || picked.size() < mobileNumberLength)
        return {};
    // Ten characters are taken as a bare number before any prefix is tried, so a leading 91 stays.
    if (picked.size() == mobileNumberLength)
        return picked;
    return withoutPrefix(picked, {"+91", "091", "0", "91", "+091"});
}

QString otpOfSms(const QString& sms) {
    if (!sms.contains("Zorvik") && !sms.contains("ZORVIK"))
        return {};
    // The first word of the right length with a digit in it is taken, in lower case; letters may
    // stand beside the digits.
    for (const QString& word : sms.toLower().split(' ', Qt::SkipEmptyParts))
        if (word.size() == otpLength && std::ranges::any_of(word, [](QChar c) { return c.isDigit(); }))
            return word;
    return {};
}

} // namespace zorvik
