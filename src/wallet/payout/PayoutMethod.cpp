/*
 * Maps the session's separate bank and UPI fields to one Payee shape, so that callers need not
 * know which fields belong to a method, and keeps the method toggles in step. PayoutRecord holds a
 * reference and no copy: what one record writes, another on the same values reads at once.
 */
#include "wallet/payout/PayoutMethod.h"

#include "session/StaticValues.h"
#include "session/records/AccountRecords.h"

namespace zorvik {

bool PayoutRecord::submitted() const {
    return isBank_ ? values_.isBankDetailsSubmitted : values_.isBankUPIDetailsSubmitted;
}

QString PayoutRecord::reviewState() const {
    return isBank_ ? values_.isBankStatusForNewRequest : values_.isBankUPIStatusForNewRequest;
}

Payee PayoutRecord::payee(bool change) const {
    // A UPI payee has only a number; its IFSC code stays empty.
    if (!isBank_)
        return {change ? values_.BankUPIId_NR : values_.BankUPIId};
    return change ? Payee{values_.BankAccountNo_NR, values_.BankIFSCCode_NR}
                  : Payee{values_.BankAccountNo, values_.BankIFSCCode};
}

// An empty payee clears the fields. For UPI the IFSC code is dropped.
void PayoutRecord::setPayee(const Payee& payee, bool change) {
    if (isBank_) {
        (change ? values_.BankAccountNo_NR : values_.BankAccountNo) = payee.number;
        (change ? values_.BankIFSCCode_NR : values_.BankIFSCCode) = payee.ifsc;
    } else {
        (change ? values_.BankUPIId_NR : values_.BankUPIId) = payee.number;
    }
}

// Replaces the flag, the review state and both payees together, empty values included. It sends no
// signal; that is left to the caller.
void PayoutRecord::store(const bank_details& details) {
    if (isBank_) {
        values_.isBankDetailsSubmitted = details.isBankDetailsSubmitted;
        values_.isBankStatusForNewRequest = details.isBankStatusForNewRequest;
        setPayee({details.Account_no, details.back_ifsc_code});
        setPayee({details.NewAccount_no, details.Newback_ifsc_code}, true);
    } else {
        values_.isBankUPIDetailsSubmitted = details.isUPIBankDetailsSubmitted;
        values_.isBankUPIStatusForNewRequest = details.BankUPIId_status;
        setPayee({details.BankUPIId});
        setPayee({details.BankUPIId_NR}, true);
    }
}

MethodSwitch::MethodSwitch(const QString& bankName, const QString& upiName, QObject* owner) : QObject(owner) {
    bank.setObjectName(bankName);
    upi.setObjectName(upiName);
    bank.isOn = true;
    // The toggle's new value is ignored, so switching off the active one selects it again.
    connect(&bank, &Toggle::toggled, this, [this] { select(PayoutMethod::Bank); });
    connect(&upi, &Toggle::toggled, this, [this] { select(PayoutMethod::Upi); });
}

void MethodSwitch::select(PayoutMethod method) {
    bank.isOn = method == PayoutMethod::Bank;
    upi.isOn = method == PayoutMethod::Upi;
    // The new method is stored before the signal, so listeners can read it from method(). Choosing
    // the current one again emits nothing.
    if (std::exchange(selected_, method) != method)
        emit changed();
}

} // namespace zorvik
