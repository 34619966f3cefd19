/*
 * Formats and parses numbers; f2(), grouped() and rupees() all round through fixed().
 */
#include "platform/engine/Format.h"

#include <climits>
#include <cmath>

namespace zorvik {

QString f2(double value) {
    return fixed(value, 2);
}

QString fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Going through 15 digits first rounds the decimal number that was meant, not its binary neighbour.
    const double scaled = std::round(QString::number(value * scale, 'g', 15).toDouble());
    // From 1e15 on, 15 digits no longer reach the last unit, so the value is formatted as it is.
    // Adding 0.0 clears a negative zero: -0.001 gives "0.00", not "-0.00".
    const bool exact = std::abs(scaled) < 1e15;
    return QString::number(exact ? scaled / scale + 0.0 : value, 'f', decimals);
}

QString general(double value) {
    return QString::number(value + 0.0, 'G', 15);
}

QString grouped(double value, int decimals) {
    QString text = fixed(value, decimals);
    if (!std::isfinite(value))
        return text;
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    const qsizetype end = decimals > 0 ? text.indexOf(u'.') : text.size();
    // Three digits, then pairs, from the right: 1234567 gets commas at 4 and 2, giving 12,34,567.
    for (qsizetype at = end - 3; at > firstDigit; at -= 2)
        text.insert(at, u',');
    return text;
}

QString rupees(double value) {
    return u'₹' + f2(value);
}

std::optional<double> parseNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int truncated(double value) {
    // Clamped before the cast, which is undefined outside int; NaN would pass through the clamp.
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, INT_MIN, INT_MAX));
}

} // namespace zorvik
