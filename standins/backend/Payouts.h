#pragma once

#include "standins/backend/Call.h"

namespace zorvik::standin {

struct Context;
class Ledger;

/// Bank and UPI details, requests to change them, and withdrawals to them.
class Payouts {
public:
    Payouts(Context& context, Ledger& ledger) : context_(context), ledger_(ledger) {}
    Routes routes();

    /// The payout fields of the user record.
    QJsonObject record(const QString& mobile);

private:
    struct Payee {
        bool upi = false;
        QString number; // the account number or the UPI id
        QString ifsc;

        bool operator==(const Payee&) const = default;
        /// What is wrong with these details; empty when nothing is.
        QString fault() const;
    };
    /// The details in force, a change that is still under review, and all details that were ever in force.
    struct OnFile {
        std::optional<Payee> current;
        std::optional<Payee> requested;
        QList<Payee> approved;
    };
    struct Withdrawal {
        Payee payee;
        Paise amount = 0;

        bool operator==(const Withdrawal&) const = default;
    };

    HttpResponse saveDetails(const Call& call);
    HttpResponse withdraw(const Call& call);
    QString refusal(const QString& mobile, const Withdrawal& withdrawal);
    Payee upToDate(const QString& mobile, const Payee& named);
    /// The withdrawal that awaits its confirmation.
    std::optional<Withdrawal> question(const QString& mobile);
    OnFile onFile(const QString& mobile, bool upi);
    void store(const QString& mobile, const Payee& payee, qint64 validFrom);

    Context& context_;
    Ledger& ledger_;
};

} // namespace zorvik::standin
