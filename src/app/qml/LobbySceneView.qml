import QtQuick
import Zorvik.Lobby
import Zorvik.Wallet
import Zorvik.App

// From the back: the bare lobby, its pages, its dialogs.
Item {
    id: root

    required property LobbyScene scene

    LobbyView {
        matchMaking: root.scene.matchMaking
        menu: root.scene.menuUI
        enabled: root.scene.menuUI.bare
    }

    WalletView { wallet: root.scene.wallet }

    LobbyDialogs {
        matchMaking: root.scene.matchMaking
        menu: root.scene.menuUI
        sound: root.scene.sound
    }
}
