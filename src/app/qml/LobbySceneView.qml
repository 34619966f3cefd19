import QtQuick
import Zorvik.Lobby
import Zorvik.Wallet
import Zorvik.App
import Zorvik.Ui

// From the back: the bare lobby, its pages, its dialogs.
Item {
    id: root

    required property LobbyScene scene
    // The bare lobby's header says so itself.
    readonly property bool showsOffline: scene.menuUI.bare && !dialogs.anyOpen

    LobbyView {
        matchMaking: root.scene.matchMaking
        menu: root.scene.menuUI
        // Also keeps the Tab key from wandering behind a page or a dialog.
        enabled: root.scene.menuUI.bare && !dialogs.anyOpen
    }

    WalletView { wallet: root.scene.wallet; enabled: !myAccount.active }

    ZLazy {
        id: myAccount
        control: root.scene.account.pages.Panel_MyAccount
        sourceComponent: MyAccountPanel {
            account: root.scene.account
            money: root.scene.menuUI.moneyBar
            bankTab: BankDetailsPage { payout: root.scene.wallet.payout }
        }
    }

    LobbyDialogs {
        id: dialogs

        matchMaking: root.scene.matchMaking
        menu: root.scene.menuUI
        sound: root.scene.sound
    }
}
