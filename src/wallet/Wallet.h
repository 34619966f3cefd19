#pragma once

#include "wallet/addcash/AddCashOffice.h"
#include "wallet/addcash/AddCashPage.h"
#include "wallet/payout/PayoutDetails.h"
#include "wallet/payout/WithdrawPanel.h"
#include "wallet/refer/BonusPanel.h"
#include "wallet/refer/ReferPanel.h"

namespace zorvik {

/// The wallet's pages, which lie over the lobby.
class Wallet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_MEMBER(zorvik::AddCashPage, addCash)
    ZORVIK_MEMBER(zorvik::AddCashOffice, payment)
    ZORVIK_MEMBER(zorvik::BonusPanel, bonus)
    ZORVIK_MEMBER(zorvik::ReferPanel, refer)
    ZORVIK_MEMBER(zorvik::WithdrawPanel, withdraw)
    ZORVIK_MEMBER(zorvik::PayoutDetails, payout)

public:
    Wallet(const Platform& platform, PlayerSave& session, ViewController& view);

    /// The panels that cover the lobby.
    QList<Panel*> panels();
};

} // namespace zorvik
