#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

struct UserValues;
struct bank_details;

/// Where winnings go.
enum class PayoutMethod { Bank, Upi };

/// An account number with its IFSC code, or a UPI id without one.
struct Payee {
    QString number;
    QString ifsc;
};

/// One method's share of the session state.
class PayoutRecord {
public:
    PayoutRecord(UserValues& values, PayoutMethod method)
        : values_(values), isBank_(method == PayoutMethod::Bank) {}

    bool submitted() const;
    /// Empty unless a change request is being reviewed.
    QString reviewState() const;
    /// The details on file, or with `change` those of the change request.
    Payee payee(bool change = false) const;
    void setPayee(const Payee& payee, bool change = false);
    void store(const bank_details& details);

private:
    UserValues& values_;
    bool isBank_;
};

/// A pair of toggles of which exactly one is on.
class MethodSwitch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Toggle, bank)
    ZORVIK_CONTROL(Toggle, upi)
public:
    MethodSwitch(const QString& bankName, const QString& upiName, QObject* owner);

    PayoutMethod method() const { return selected_; }
    void select(PayoutMethod method);

signals:
    void changed();

private:
    PayoutMethod selected_ = PayoutMethod::Bank;
};

} // namespace zorvik
