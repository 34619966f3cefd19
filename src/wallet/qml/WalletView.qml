import QtQuick
import Zorvik.Wallet
import Zorvik.Ui

// Every page of the wallet; each exists only while it is open.
Item {
    id: root

    required property Wallet wallet

    anchors.fill: parent

    ZLazy {
        control: root.wallet.bonus.Panel_BonusCash
        sourceComponent: BonusView { panel: root.wallet.bonus }
    }
    ZLazy {
        control: root.wallet.refer.Panel_ReferAFriend
        sourceComponent: ReferView { panel: root.wallet.refer }
    }
    ZLazy {
        control: root.wallet.withdraw.Panel_Withdraw
        sourceComponent: WithdrawView { panel: root.wallet.withdraw }
    }
    ZLazy {
        control: root.wallet.addCash.Canvas_AddCash
        // Under the payment page it must not take keys.
        enabled: !root.wallet.payment.ForWebViewCanvas.active
        sourceComponent: AddCashView { page: root.wallet.addCash }
    }
    ZLazy {
        control: root.wallet.payment.ForWebViewCanvas
        sourceComponent: PaymentView { office: root.wallet.payment }
    }
}
