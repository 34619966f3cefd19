#pragma once

#include <QString>

#include <optional>

// Number formats. None of them depends on the locale.
namespace zorvik {

/// Two decimals, halves rounded away from zero: 2.675 gives "2.68".
QString f2(double value);
QString fixed(double value, int decimals);
/// Up to 15 significant digits, no trailing zeros: 0.1 + 0.2 gives "0.3", 20 gives "20".
QString general(double value);
/// Digits grouped the Indian way: 1234567.5 gives "12,34,567.50" with two decimals.
QString grouped(double value, int decimals = 0);
/// "₹" and `f2`.
QString rupees(double value);

/// The finite decimal number that `text` holds, blanks around it allowed.
std::optional<double> parseNumber(const QString& text);
/// The whole part, clamped to an int; 0 for what is not a number.
int truncated(double value);

} // namespace zorvik
