#pragma once

#include "wallet/lists/MoneyList.h"
#include "wallet/refer/TabbedPanel.h"

namespace zorvik {

class DepositForm;

/// The current offers, and the bonuses that the user has had.
class BonusPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(TabbedPanel, Panel_BonusCash)
    ZORVIK_MEMBER(zorvik::MoneyList, BonusNewListLoader)
    ZORVIK_MEMBER(zorvik::MoneyList, BonusListLoader)

public:
    BonusPanel(PlayerSave& session, Scheduler& scheduler, DepositForm& form);

    void OnBonusButton() { Panel_BonusCash.open(); }
    /// An offer's button: takes its code to the add-cash page.
    Q_INVOKABLE void CopyBonusCode(int row);

private:
    DepositForm& form_;
};

} // namespace zorvik
