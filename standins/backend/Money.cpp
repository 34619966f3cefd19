/*
 * Turns rupee text into whole paise, and paise back into text with two decimals.
 */
#include "standins/backend/Money.h"

#include <cmath>

namespace zorvik::standin {

std::optional<Paise> parseAmount(const QString& text) {
    constexpr double largest = rupees(1'000'000'000);
    // Clients add up doubles, so "10.2399999999999" means 10.24.
    constexpr double roundingNoise = 1e-3;

    bool isNumber = false;
    const double paise = text.toDouble(&isNumber) * 100;
    // "12.345" is 1234.5 paise, half a paisa off, and is refused. The negated range test also
    // refuses NaN, for which every comparison is false.
    if (!isNumber || !(paise >= 0 && paise <= largest) || std::abs(paise - std::round(paise)) > roundingNoise)
        return std::nullopt;
    return std::llround(paise);
}

QString amountText(Paise amount) {
    return QString::number(inRupees(amount), 'f', 2);
}

} // namespace zorvik::standin
