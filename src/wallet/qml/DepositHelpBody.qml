import QtQuick
import QtQuick.Layouts
import Zorvik.Wallet
import Zorvik.Ui

ColumnLayout {
    id: root

    required property AddCashPage page

    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap

        WalletTile {
            iconName: "rupee"
            title: "1. Choose an amount"
            text: "Pick a box or type whole rupees. Apply a coupon to see the bonus it brings."
        }
        WalletTile {
            iconName: "lock"
            title: "2. Pay"
            text: "The payment page opens inside Zorvik. You can leave it at any time before you pay."
        }
        WalletTile {
            iconName: "cards"
            title: "3. Play"
            text: "The money is in your wallet at once, and listed in your mini statement. " + root.page.TableNeed.text
        }
    }
    ZButton { Layout.alignment: Qt.AlignHCenter; control: root.page.DepositHelpBack }
}
