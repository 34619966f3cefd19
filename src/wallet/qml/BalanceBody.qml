import QtQuick
import QtQuick.Layouts
import Zorvik.Wallet
import Zorvik.Ui

ColumnLayout {
    id: root

    required property AddCashPage page

    spacing: Theme.gap

    ZCard {
        Layout.fillWidth: true
        Layout.preferredHeight: 120
        accent: true

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapLarge

            ColumnLayout {
                spacing: 0

                ZLabel { text: "Total balance"; muted: true }
                ZLabel {
                    Layout.fillWidth: true
                    objectName: root.page.addCashmoneyPlayer.objectName
                    text: "₹" + root.page.addCashmoneyPlayer.text
                    size: 42
                    color: Theme.gold
                    strong: true
                }
            }
            ZButton { control: root.page.TopUpButton; iconName: "plus" }
        }
    }
    RowLayout {
        spacing: Theme.gap

        WalletTile {
            iconName: "wallet"
            title: "Deposits"
            amount: root.page.depositText
            text: "What you added and have not staked yet."
        }
        WalletTile {
            iconName: "trophy"
            title: "Winnings"
            amount: root.page.withdrawText
            text: "Yours to play with or to withdraw."
        }
        WalletTile {
            iconName: "gift"
            title: "Bonus"
            amount: root.page.promoText
            text: "From offers and referrals, for play only."
        }
    }
}
