#pragma once

#include "wallet/payout/PayoutMethod.h"

namespace zorvik {

/// The inputs of a bank account or a UPI id, for the first time or for a change request. The UPI forms show
/// only `number`.
class PayeeForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isBank MEMBER isBank CONSTANT)
    ZORVIK_CONTROL(Input, number)
    ZORVIK_CONTROL(Input, numberAgain)
    ZORVIK_CONTROL(Input, ifsc)
    ZORVIK_CONTROL(Button, submit)
    /// Tells the state of a change request.
    ZORVIK_CONTROL(Label, status)
public:
    PayeeForm(PayoutMethod method, bool isChange, QObject* owner);

    bool isBank;
    bool isChange;

    /// What the backend calls this form.
    QString option() const { return QString(isBank ? "" : "1") + (isChange ? "2" : "1"); }
    Payee payee() const { return {number.text, ifsc.text}; }
    void fill(const Payee& payee);
    void setEditable(bool editable);
    /// Removes the blanks and checks what is left. A form that may not be sent gives its complaint, which is
    /// empty when there is nothing to say.
    std::optional<QString> check();

private:
    QString bankComplaint() const;
    QString upiComplaint() const;
};

} // namespace zorvik
