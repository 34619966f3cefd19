/*
 * Holds the inputs of one payout form and decides whether they may be sent. The method and the
 * kind of request fix the object names at construction; after that the owner fills the form, locks
 * it, and calls check before it reads payee, because check also cleans the text in place.
 */
#include "wallet/payout/PayeeForm.h"

#include "platform/ui/FormCheck.h"

namespace zorvik {

PayeeForm::PayeeForm(PayoutMethod method, bool isChange, QObject* owner)
    : QObject(owner), isBank(method == PayoutMethod::Bank), isChange(isChange) {
    const QString suffix = isChange ? "_NR" : "";
    if (isBank) {
        number.setObjectName("BankEnterAccountNo" + suffix);
        numberAgain.setObjectName("BankReEnterAccountNo" + suffix);
        ifsc.setObjectName("BankEnterIFSCCode" + suffix);
        submit.setObjectName("BankSubmitButton" + suffix);
        // The two bank names differ in more than the suffix, so they are written out.
        status.setObjectName(isChange ? "BankNewRequestStatus_NR" : "BankRequestStatus");
    } else {
        number.setObjectName("BankUPIEnterUPI" + suffix);
        submit.setObjectName("BankUPISubmitButton" + suffix);
        status.setObjectName("BankUPINewRequestStatus" + suffix);
    }
    // Submitting from an input acts as a click on the button, and so takes the same path as one.
    for (Input* input : {&number, &numberAgain, &ifsc})
        connect(input, &Input::submitted, &submit, &Button::click);
}

// Both number fields get the same text, so a filled form has no mismatch.
void PayeeForm::fill(const Payee& payee) {
    number.text = numberAgain.text = payee.number;
    ifsc.text = payee.ifsc;
}

void PayeeForm::setEditable(bool editable) {
    for (Input* input : {&number, &numberAgain, &ifsc})
        input->interactable = editable;
}

// No value means the form may be sent. The cleaned text stays in the inputs, so payee afterwards
// returns what was checked.
std::optional<QString> PayeeForm::check() {
    for (Input* input : {&number, &numberAgain, &ifsc})
        input->text = QString(input->text()).remove(' ');
    if (isBank && number.text().isEmpty())
        return QString();
    const QString complaint = isBank ? bankComplaint() : upiComplaint();
    return complaint.isEmpty() ? std::nullopt : std::optional(complaint);
}

// The conditions are all evaluated before the call, so none may rely on an earlier one having
// failed. An account number of 9 characters is too short, as is an IFSC code of 7.
QString PayeeForm::bankComplaint() const {
    return firstComplaint({
        {number.text().size() < 10, "Please enter your valid account number."},
        {numberAgain.text().isEmpty(), "Please re-enter your account number."},
        {numberAgain.text().size() < 10, "Please re-enter your valid account number."},
        {ifsc.text().isEmpty(), isChange ? "Please enter your IFSC Code." : "Please enter your IFSC code."},
        {ifsc.text().size() < 8, "Please enter your valid IFSC Code."},
        {number.text() != numberAgain.text(), "Your account number mismatched."},
    });
}

// Length and the @ sign are the whole test: "a@b" is too short with 3 characters, while "ab@cde"
// passes with 6.
QString PayeeForm::upiComplaint() const {
    return firstComplaint({{number.text().size() < 6, "Please enter your UPI ID."},
                           {!number.text().contains('@'), "Please enter your valid UPI ID."}});
}

} // namespace zorvik
