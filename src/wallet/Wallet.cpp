#include "wallet/Wallet.h"

namespace zorvik {

Wallet::Wallet(const Platform& platform, PlayerSave& session, ViewController& view)
    : addCash(platform, session, view), payment(platform, session, view, addCash),
      bonus(session, platform.scheduler, addCash.form), refer(platform, session) {}

QList<Panel*> Wallet::panels() {
    return {&addCash.Canvas_AddCash, &bonus.Panel_BonusCash, &refer.Panel_ReferAFriend};
}

} // namespace zorvik
