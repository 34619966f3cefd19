/*
 * Keeps the bank accounts and UPI IDs that users are paid to, and pays winnings out to them. A
 * withdrawal takes two calls: the first stores a question and moves no money, the second must
 * match that question and then posts to the ledger. Payout details are rows with a time from which
 * they are valid, so a change is approved by time passing, and onFile sorts the rows into current,
 * requested and formerly approved ones.
 */
#include "standins/backend/Payouts.h"

#include "standins/backend/Context.h"
#include "standins/backend/Ledger.h"

#include <QRegularExpression>

namespace zorvik::standin {

namespace {

constexpr Paise largestWithdrawal = rupees(100'000);

} // namespace

// An empty text means that the details are well formed. Only the form is checked, not whether the
// account exists.
QString Payouts::Payee::fault() const {
    static const QRegularExpression upiPattern(R"(\A[A-Za-z0-9._-]+@[A-Za-z0-9.]+\z)");
    static const QRegularExpression accountPattern(R"(\A[0-9]{9,18}\z)");
    static const QRegularExpression ifscPattern(R"(\A[A-Za-z]{4}0[A-Za-z0-9]{6}\z)");
    if (upi)
        return upiPattern.match(number).hasMatch() ? "" : "A UPI ID looks like name@bank.";
    if (!accountPattern.match(number).hasMatch())
        return "An account number has 9 to 18 digits.";
    if (!ifscPattern.match(ifsc).hasMatch())
        return "An IFSC code has four letters, a zero and six more characters, like TEST0001234.";
    return {};
}

Routes Payouts::routes() {
    return {{"POST", "api/update_backaccount", std::bind_front(&Payouts::saveDetails, this)},
            {"POST", "api/refund", std::bind_front(&Payouts::withdraw, this)}};
}

// Missing details come out as empty texts, so the reply has the same fields for every user.
QJsonObject Payouts::record(const QString& mobile) {
    const OnFile bank = onFile(mobile, false);
    const OnFile upi = onFile(mobile, true);
    return {{"isBankDetailsSubmitted", bank.current.has_value()},
            {"Account_no", bank.current.value_or(Payee{}).number},
            {"back_ifsc_code", bank.current.value_or(Payee{}).ifsc},
            {"isBankStatusForNewRequest", bank.requested ? "Pending" : ""},
            {"NewAccount_no", bank.requested.value_or(Payee{}).number},
            {"Newback_ifsc_code", bank.requested.value_or(Payee{}).ifsc},
            {"isUPIBankDetailsSubmitted", upi.current.has_value()},
            {"BankUPIId", upi.current.value_or(Payee{}).number},
            {"BankUPIId_status", upi.requested ? "Pending" : ""},
            {"BankUPIId_NR", upi.requested.value_or(Payee{}).number}};
}

HttpResponse Payouts::saveDetails(const Call& call) {
    const QString mobile = call.text("mobile");
    // "1" saves a first bank account and "2" asks to change it; "11" and "12" do the same for a
    // UPI ID. Hence two characters mean UPI, and a final 2 means a change.
    const QString option = call.oneOf("option", {"1", "2", "11", "12"});
    const bool upi = option.size() == 2;
    const bool change = option.endsWith('2');
    const Payee payee = upi ? Payee{true, call.text(change ? "BankUPIId_NR" : "BankUPIId"), {}}
                            : Payee{false, call.text(change ? "NewAccount_no" : "Account_no"),
                                    call.text(change ? "Newback_ifsc_code" : "back_ifsc_code")};
    // The bank's name travels with both kinds of bank request.
    if (!upi)
        call.filledText("back_name");
    if (!ledger_.balances(mobile))
        return unknownUser();
    if (const QString fault = payee.fault(); !fault.isEmpty())
        return answer("420", fault);

    const OnFile held = onFile(mobile, upi);
    // One open change for each method at a time, as OnFile has room for a single request.
    if (held.requested)
        return answer("420", "Your last change is still being reviewed.");
    // A first save needs that nothing is on file, a change that something is.
    if (change != held.current.has_value())
        return answer("420", change ? "There are no saved details to change."
                                    : "Your details are saved already. Please ask for a change.");
    // First details are valid at once. A change asked for at 1000 with reviewSeconds at 60 is
    // valid from 1060, and the former details stay current until then.
    store(mobile, payee, context_.now() + (change ? context_.switches.reviewSeconds : 0));
    return answer("200", change ? "Your change is being reviewed." : "Your details are saved.",
                  {{"data", record(mobile)}});
}

HttpResponse Payouts::withdraw(const Call& call) {
    const QString mobile = call.text("mobile");
    const bool upi = call.oneOf("Tran_type", {"Bankaccount", "Bankupi"}) == "Bankupi";
    const bool confirmed = call.integer("Tran_Continue", 0, 1) == 1;
    // Done for the question and the confirmation alike. If a change becomes valid between the two,
    // the confirmation names the new details, no longer matches the question, and has to be asked
    // again.
    const Payee payee =
        upToDate(mobile, {upi, call.text("AccountNumber"), upi ? QString() : call.text("ifsc_code")});
    const auto amount = parseAmount(call.text("amount"));
    if (!ledger_.balances(mobile))
        return unknownUser();
    if (!amount)
        return answer("420", "Please enter an amount in rupees and whole paise.");
    const Withdrawal withdrawal{payee, *amount};
    // Runs again on the confirmation, since the winnings may have shrunk since the question was
    // put.
    if (const QString reason = refusal(mobile, withdrawal); !reason.isEmpty())
        return answer("420", reason);

    const QString what = "Rs " + amountText(*amount) + " to " +
                         (upi ? "your UPI ID" : "your bank account ending in " + payee.number.right(4));
    if (!confirmed) {
        // Keeps exactly what was asked, so that the confirmation can be held against it.
        context_.db.run("INSERT OR REPLACE INTO withdrawal_questions (mobile, method, number, ifsc, amount) "
                        "VALUES (?, ?, ?, ?, ?)",
                        {mobile, upi ? "upi" : "bank", payee.number, payee.ifsc, *amount});
        return answer("201", "Withdraw " + what + "?");
    }
    // A confirmation is good for the very question that was put, and only once.
    if (question(mobile) != withdrawal)
        return answer("420", "This withdrawal was not asked for, or is paid already. Please ask again.");
    // With the question gone, the same confirmation sent again is refused and not paid twice.
    context_.db.run("DELETE FROM withdrawal_questions WHERE mobile = ?", {mobile});
    // Details used for a first withdrawal become the saved ones, and refusal holds later
    // withdrawals by that method to them.
    if (!onFile(mobile, upi).current)
        store(mobile, payee, context_.now());
    ledger_.post(mobile, Ledger::Kind::Withdrawal, {.winnings = -*amount}, upi ? "UPI" : "Bank");
    return answer("200", "We are sending " + what + ". This is test money: nothing real is paid out.",
                  {{"data", ledger_.walletRecord(mobile)}, {"data2", record(mobile)}});
}

// Gives the first reason against a withdrawal, or an empty text when there is none. The user must
// have a wallet, which withdraw checks beforehand, because the balances are read without a test
// here.
QString Payouts::refusal(const QString& mobile, const Withdrawal& withdrawal) {
    const int minimum = ledger_.minimumWithdrawal(mobile);
    // The minimum is in rupees and the amount in paise, so a first withdrawal needs at least 1000.
    if (withdrawal.amount < rupees(minimum))
        return QString("Minimum withdraw amount is Rs %1").arg(minimum);
    if (withdrawal.amount > largestWithdrawal)
        return QString("Maximum withdraw amount is Rs %1").arg(largestWithdrawal / 100);
    if (withdrawal.amount > ledger_.balances(mobile)->winnings)
        return "Only your winnings can be withdrawn.";
    const auto saved = onFile(mobile, withdrawal.payee.upi).current;
    // Without saved details any well-formed payee will do.
    if (saved && *saved != withdrawal.payee)
        return "These are not your saved payout details.";
    return withdrawal.payee.fault();
}

// Nothing tells a running app that its change was approved, so it goes on naming the former details.
Payouts::Payee Payouts::upToDate(const QString& mobile, const Payee& named) {
    const OnFile held = onFile(mobile, named.upi);
    // After a change from A to B, a request that names A is turned into one for B. Details that
    // were never approved stay as they are, for refusal to judge. A non-empty approved list
    // implies that current is set, so reading it is sound.
    return held.approved.contains(named) ? *held.current : named;
}

// Rebuilds the stored question in the form of a withdrawal, so that payee and amount are compared
// in one step.
std::optional<Payouts::Withdrawal> Payouts::question(const QString& mobile) {
    const auto row = context_.db.row("SELECT * FROM withdrawal_questions WHERE mobile = ?", {mobile});
    if (!row)
        return std::nullopt;
    return Withdrawal{
        {row->value("method") == "upi", row->value("number").toString(), row->value("ifsc").toString()},
        row->value("amount").toLongLong()};
}

// Rows come oldest first, so the latest valid one ends up as current, while approved gathers the
// former ones too.
Payouts::OnFile Payouts::onFile(const QString& mobile, bool upi) {
    OnFile held;
    for (const QSqlRecord& row :
         context_.db.rows("SELECT * FROM payees WHERE mobile = ? AND method = ? ORDER BY id",
                          {mobile, upi ? "upi" : "bank"})) {
        // Compared with the clock on every read, so a request turns into the current details
        // without anything being written.
        const bool valid = row.value("valid_from").toLongLong() <= context_.now();
        const Payee payee{upi, row.value("number").toString(), row.value("ifsc").toString()};
        (valid ? held.current : held.requested) = payee;
        if (valid)
            held.approved << payee;
    }
    return held;
}

// Adds a row and leaves the earlier ones in place; upToDate needs them to recognise former
// details.
void Payouts::store(const QString& mobile, const Payee& payee, qint64 validFrom) {
    context_.db.run("INSERT INTO payees (mobile, method, number, ifsc, valid_from) VALUES (?, ?, ?, ?, ?)",
                    {mobile, payee.upi ? "upi" : "bank", payee.number, payee.ifsc, validFrom});
}

} // namespace zorvik::standin
