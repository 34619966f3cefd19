#pragma once

#include <QString>

#include <optional>

namespace zorvik::standin {

using Paise = qint64;

constexpr Paise rupees(qint64 whole) {
    return whole * 100;
}

constexpr double inRupees(Paise amount) {
    return static_cast<double>(amount) / 100;
}

/// The three parts of a wallet, or a change to them.
struct Balances {
    Paise deposit = 0;
    Paise winnings = 0;
    Paise bonus = 0;

    Paise total() const { return deposit + winnings + bonus; }
    bool operator==(const Balances&) const = default;
};

/// Rupees in decimal text. Nothing for a negative or absurd amount, or a fraction of a paisa.
std::optional<Paise> parseAmount(const QString& text);

/// "12.50"
QString amountText(Paise amount);

} // namespace zorvik::standin
