#pragma once

#include "wallet/payout/PayeeSection.h"

namespace zorvik {

/// The content of My Account's bank tab.
class PayoutDetails : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_MEMBER(zorvik::MethodSwitch, methods)
    ZORVIK_MEMBER(zorvik::PayeeSection, bank)
    ZORVIK_MEMBER(zorvik::PayeeSection, upi)
public:
    PayoutDetails(Scheduler& scheduler, PlayerSave& session, ViewController& views, QObject* owner = nullptr);

    /// Draws the tab from the session state.
    void onClickBankDetails();

signals:
    /// The lobby's panels are to close and the withdraw panel to open.
    void RedirectToWithdrawNow();
};

} // namespace zorvik
