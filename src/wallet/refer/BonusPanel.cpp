/*
 * Fills the two tabs of one panel from two money lists, and hands an offer's code to the add-cash
 * form.
 */
#include "wallet/refer/BonusPanel.h"

#include "wallet/addcash/DepositForm.h"

namespace zorvik {

BonusPanel::BonusPanel(PlayerSave& session, Scheduler& scheduler, DepositForm& form)
    : BonusNewListLoader(session, scheduler, moneylists::offers),
      BonusListLoader(session, scheduler, moneylists::bonuses), form_(form) {
    BonusNewListLoader.showWith({&Panel_BonusCash, &Panel_BonusCash.Overview});
    BonusListLoader.showWith({&Panel_BonusCash, &Panel_BonusCash.Statement});
}

void BonusPanel::CopyBonusCode(int row) {
    // An offer's code is the first cell of its row.
    form_.takeCode(BonusNewListLoader.row(row).cells.value(0));
    Panel_BonusCash.active = false;
}

} // namespace zorvik
