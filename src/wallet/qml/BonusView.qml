import QtQuick
import QtQuick.Layouts
import Zorvik.Wallet
import Zorvik.Ui

TabbedPage {
    id: root

    required property BonusPanel panel

    title: "Bonus"
    tabs: panel.Panel_BonusCash
    overviewTitle: "Latest offers"
    overviewIcon: "gift"
    statementTitle: "My bonuses"
    statement: panel.BonusListLoader
    columns: ["Date", "Bonus", "Released (₹)", "Pending (₹)", "Status"]

    overview: MoneyListView {
        id: offers

        list: root.panel.BonusNewListLoader
        emptyIcon: "gift"
        spacing: Theme.gap

        delegate: ZCard {
            id: offer

            required property int index
            required property var cells
            required property var banner
            readonly property string code: cells[0] ?? ""

            width: offers.width - 10
            height: offers.rowHeight
            Component.onCompleted: offers.list.OnLoadGraphic(index)
            ListView.onReused: offers.list.OnLoadGraphic(index)

            RowLayout {
                anchors.fill: parent
                anchors.margins: 10
                anchors.rightMargin: Theme.gapLarge
                spacing: Theme.gapLarge

                Rectangle {
                    Layout.fillHeight: true
                    Layout.preferredWidth: (offer.height - 20) * 8 / 3
                    radius: Theme.radius
                    color: Theme.raised

                    ZIcon { anchors.centerIn: parent; name: "gift"; color: Theme.textMuted; size: 36 }
                    ZPicture { anchors.fill: parent; image: offer.banner; radius: Theme.radius }
                }
                ColumnLayout {
                    spacing: 2

                    ZLabel { text: "Coupon code"; muted: true }
                    ZLabel {
                        Layout.fillWidth: true
                        text: offer.code
                        size: Theme.headline
                        color: Theme.gold
                        strong: true
                    }
                }
                ZButton {
                    objectName: "deposit" + offer.code
                    text: "Deposit Now"
                    onClicked: Qt.callLater(root.panel.CopyBonusCode, offer.index)
                }
            }
        }
    }
}
