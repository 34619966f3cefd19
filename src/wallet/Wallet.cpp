/*
 * Builds the wallet's pages and links them. `addCash` has to be declared first, as `payment` and
 * `bonus` are given references into it. A method chosen for withdrawing is carried over to the
 * payout details, not back.
 */
#include "wallet/Wallet.h"

namespace zorvik {

Wallet::Wallet(const Platform& platform, PlayerSave& session, ViewController& view)
    : addCash(platform, session, view), payment(platform, session, view, addCash),
      bonus(session, platform.scheduler, addCash.form), refer(platform, session),
      withdraw(platform.scheduler, platform.settings, session, view),
      payout(platform.scheduler, session, view) {
    connect(&withdraw.methods, &MethodSwitch::changed, this,
            [this] { payout.methods.select(withdraw.methods.method()); });
}

QList<Panel*> Wallet::panels() {
    return {&addCash.Canvas_AddCash, &bonus.Panel_BonusCash, &refer.Panel_ReferAFriend,
            &withdraw.Panel_Withdraw};
}

} // namespace zorvik
