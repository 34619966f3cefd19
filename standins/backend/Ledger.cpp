/*
 * Keeps the wallets and the entries that explain them. post writes an entry and adds its change to
 * the wallet in one transaction; stake decides how to split an amount and then goes through post.
 * Reading works the other way, turning rows into entries with the same list of kind names that
 * post wrote them with.
 */
#include "standins/backend/Ledger.h"

#include "standins/backend/Context.h"

#include <algorithm>

namespace zorvik::standin {

namespace {

// As stored, in the order of Ledger::Kind.
const QStringList kindNames{"deposit", "bonus", "stake", "win", "withdrawal", "grant", "return"};

// The position in Kind picks the name, so a new kind needs its name at the same place in the list.
// Names are stored in the rows, so changing one would leave older entries unrecognised.
QString nameOf(Ledger::Kind kind) {
    return kindNames.at(static_cast<int>(kind));
}

Balances partsOf(const QSqlRecord& row) {
    return {row.value("deposit").toLongLong(), row.value("winnings").toLongLong(),
            row.value("bonus").toLongLong()};
}

std::vector<Ledger::Entry> entriesOf(const std::vector<QSqlRecord>& rows) {
    std::vector<Ledger::Entry> entries;
    for (const QSqlRecord& row : rows) {
        const auto kind = static_cast<Ledger::Kind>(kindNames.indexOf(row.value("kind").toString()));
        entries.push_back({row.value("id").toLongLong(), row.value("at").toLongLong(), kind,
                           row.value("note").toString(), partsOf(row)});
    }
    return entries;
}

} // namespace

void Ledger::openWallet(const QString& mobile) {
    context_.db.run("INSERT INTO wallets (mobile) VALUES (?)", {mobile});
}

std::optional<Balances> Ledger::balances(const QString& mobile) {
    const auto row =
        context_.db.row("SELECT deposit, winnings, bonus FROM wallets WHERE mobile = ?", {mobile});
    return row ? std::optional(partsOf(*row)) : std::nullopt;
}

void Ledger::post(const QString& mobile, Kind kind, const Balances& change, const QString& note) {
    // The entry and the wallet must change together, or the wallet would no longer be the sum of
    // its entries.
    Transaction transaction(context_.db);
    context_.db.run(
        "INSERT INTO ledger (mobile, at, kind, note, deposit, winnings, bonus) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {mobile, context_.now(), nameOf(kind), note, change.deposit, change.winnings, change.bonus});
    // Parts are added to, not overwritten, so a change may be negative and leaves at zero what it
    // doesn't touch.
    context_.db.run("UPDATE wallets SET deposit = deposit + ?, winnings = winnings + ?, bonus = bonus + ? "
                    "WHERE mobile = ?",
                    {change.deposit, change.winnings, change.bonus, mobile});
    transaction.commit();
}

std::optional<Balances> Ledger::stake(const QString& mobile, Paise amount, const QString& note) {
    const auto held = balances(mobile);
    // Once the total covers the amount, whatever bonus and deposit leave open is sure to be
    // covered by the winnings.
    if (!held || held->total() < amount)
        return std::nullopt;
    // A stake of 100 from a bonus of 30, a deposit of 50 and winnings of 40 takes 30, 50 and 20.
    const Paise bonus = std::min(amount, held->bonus);
    const Paise deposit = std::min(amount - bonus, held->deposit);
    const Balances parts{.deposit = deposit, .winnings = amount - bonus - deposit, .bonus = bonus};
    // The posting is negative, but the caller gets the parts as positive amounts.
    post(mobile, Kind::Stake, {.deposit = -parts.deposit, .winnings = -parts.winnings, .bonus = -parts.bonus},
         note);
    return parts;
}

std::vector<Ledger::Entry> Ledger::entries(const QString& mobile) {
    return entriesOf(context_.db.rows("SELECT * FROM ledger WHERE mobile = ? ORDER BY id", {mobile}));
}

int Ledger::count(const QString& mobile, Kind kind) {
    return context_.db
        .value("SELECT count(*) FROM ledger WHERE mobile = ? AND kind = ?", {mobile, nameOf(kind)})
        .toInt();
}

// The offset counts entries, not pages: with a size of 20 the second page starts at 20.
std::vector<Ledger::Entry> Ledger::page(const QString& mobile, Kind kind, qint64 offset, int size) {
    return entriesOf(context_.db.rows(
        "SELECT * FROM ledger WHERE mobile = ? AND kind = ? ORDER BY id DESC LIMIT ? OFFSET ?",
        {mobile, nameOf(kind), size, offset}));
}

// 10 rupees until the ledger holds a withdrawal, 50 from then on, whatever the size of the first.
int Ledger::minimumWithdrawal(const QString& mobile) {
    return count(mobile, Kind::Withdrawal) == 0 ? 10 : 50;
}

QJsonObject Ledger::walletRecord(const QString& mobile) {
    // value() throws for a user without a wallet, so callers have to check that first.
    const Balances held = balances(mobile).value();
    return {{"Bonus_Cash", inRupees(held.bonus)},
            {"Deposit_Cash", inRupees(held.deposit)},
            {"Wining_Cash", inRupees(held.winnings)},
            {"minimum_withdraw_amount", minimumWithdrawal(mobile)},
            {"mobile", mobile}};
}

} // namespace zorvik::standin
