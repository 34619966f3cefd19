#pragma once

#include "standins/backend/Money.h"

#include <QJsonObject>

#include <vector>

namespace zorvik::standin {

struct Context;

/// The only way that money moves: each posting changes one wallet and leaves one entry, so a wallet
/// is always the sum of its entries.
class Ledger {
public:
    enum class Kind { Deposit, Bonus, Stake, Win, Withdrawal, Grant, Return };

    struct Entry {
        qint64 id;
        qint64 at; // Unix seconds
        Kind kind;
        QString note;
        Balances change;
    };

    explicit Ledger(Context& context) : context_(context) {}

    void openWallet(const QString& mobile);
    /// Nothing for an unknown user.
    std::optional<Balances> balances(const QString& mobile);
    /// Throws when there is no such wallet or a part of it would fall below zero.
    void post(const QString& mobile, Kind kind, const Balances& change, const QString& note);
    /// Takes a stake from the bonus, then the deposit, then the winnings, and says how much came from each;
    /// nothing when they don't cover it.
    std::optional<Balances> stake(const QString& mobile, Paise amount, const QString& note);

    /// Oldest first.
    std::vector<Entry> entries(const QString& mobile);
    int count(const QString& mobile, Kind kind);
    /// Newest first.
    std::vector<Entry> page(const QString& mobile, Kind kind, qint64 offset, int size);

    /// In whole rupees; a first withdrawal may be smaller than later ones.
    int minimumWithdrawal(const QString& mobile);
    /// The wallet of a known user as replies carry it.
    QJsonObject walletRecord(const QString& mobile);

private:
    Context& context_;
};

} // namespace zorvik::standin
