#pragma once

#include <QString>

namespace zorvik {

inline constexpr qsizetype mobileNumberLength = 10;
inline constexpr qsizetype otpLength = 6;

/// An entry of ten or more characters without its country prefix. One that is too long stays too long.
QString typedNumberWithoutPrefix(const QString& entry);
/// What the number field keeps of an entry: its digits, after a "+" when it began with one. A country code
/// "+91", or a trunk "0", goes as soon as more digits follow it than a mobile number has.
QString mobileDigits(const QString& entry);
/// What the field kept without the "+91", "91" or "091" before the number's ten digits.
QString nationalNumber(const QString& kept);
/// The same for a number picked from the device's hint; empty when it is too short to be one.
QString pickedNumberWithoutPrefix(const QString& picked);
/// The first six-character word with a digit of an SMS that names the product; empty when there is none.
QString otpOfSms(const QString& sms);

} // namespace zorvik
