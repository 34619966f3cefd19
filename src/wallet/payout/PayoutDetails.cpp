/*
 * Joins the bank and UPI sections under one method switch and passes on their wish to go to the
 * withdrawal.
 */
#include "wallet/payout/PayoutDetails.h"

namespace zorvik {

PayoutDetails::PayoutDetails(Scheduler& scheduler, PlayerSave& session, ViewController& views, QObject* owner)
    : QObject(owner), methods("BankTranferToggle", "BankUPIToggle", this),
      bank(PayoutMethod::Bank, scheduler, session, views, this),
      upi(PayoutMethod::Upi, scheduler, session, views, this) {
    connect(&methods, &MethodSwitch::changed, this, &PayoutDetails::onClickBankDetails);
    for (PayeeSection* section : {&bank, &upi})
        connect(section, &PayeeSection::readyToWithdraw, this, &PayoutDetails::RedirectToWithdrawNow);
    // The switch reports changes only, so the first drawing is done here.
    onClickBankDetails();
}

// Both sections are drawn, the hidden one too, so neither is stale when it is shown.
void PayoutDetails::onClickBankDetails() {
    bank.draw();
    upi.draw();
    bank.shown.SetActive(methods.method() == PayoutMethod::Bank);
    upi.shown.SetActive(methods.method() == PayoutMethod::Upi);
}

} // namespace zorvik
