import QtQuick
import QtQuick.Layouts
import Zorvik.Lobby
import Zorvik.Ui

// Who is playing, and with how much.
Rectangle {
    id: root

    required property MainMenuUI menu
    required property LobbySettings settings
    required property bool forChips
    readonly property MoneyBar money: menu.moneyBar

    component Amount: ColumnLayout {
        id: amount

        property string title
        property LabelControl value
        property string sign: "₹"
        property color ink: Theme.text
        property int size: Theme.body

        spacing: 0

        ZLabel { text: amount.title; size: Theme.caption; muted: true }
        ZLabel {
            Layout.fillWidth: true
            objectName: amount.value.objectName
            text: amount.sign + amount.value.text
            color: amount.ink
            size: amount.size
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            strong: true
        }
    }

    implicitHeight: 62
    color: "#e606110d"

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.goldLine }

    // The figures, and the room before them, may be hidden a moment; the controls around them may not.
    ZNoticeBand { x: bar.x + room.x; width: card.x + card.width - room.x; height: root.height }

    RowLayout {
        id: bar

        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: 8

        ZPressable {
            Layout.minimumWidth: 150
            text: "Your profile"
            onClicked: root.menu.myAccountBtn.click()

            contentItem: RowLayout {
                spacing: 10

                ZAvatar { control: root.money.PlayerPicture; size: 46; ring: Theme.gold; ringWidth: 2 }
                ColumnLayout {
                    spacing: 0

                    ZLabel {
                        Layout.fillWidth: true
                        control: root.money.UserName
                        visible: text !== ""
                        size: Theme.subtitle
                        strong: true
                    }
                    ZLabel { Layout.fillWidth: true; control: root.money.PlayerName; size: Theme.caption; muted: true }
                }
            }
        }

        Item { id: room; Layout.fillWidth: true }
        ZCard {
            id: card

            Layout.maximumWidth: 470
            implicitWidth: balances.implicitWidth + 28
            implicitHeight: Theme.touch
            radius: Theme.radius

            RowLayout {
                id: balances

                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 14

                Amount { visible: root.forChips; title: "Free play"; value: root.money.chipsPlayer; sign: "" }
                Amount { visible: !root.forChips && !root.menu.offline; title: "Deposits"; value: root.money.depositText }
                Amount { visible: !root.forChips && !root.menu.offline; title: "Winnings"; value: root.money.withdrawText }
                Amount { visible: !root.forChips && !root.menu.offline; title: "Bonus"; value: root.money.promoText }
                // In place of the figures that can't be asked for now, rather than over them.
                RowLayout {
                    objectName: "InternetObject"
                    visible: !root.forChips && root.menu.offline
                    spacing: 6
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: "No connection"

                    ZIcon { name: "wifi-off"; color: Theme.danger; size: 18 }
                    ColumnLayout {
                        spacing: 0

                        ZLabel { text: "No connection"; strong: true }
                        ZLabel { text: "Figures as last heard"; size: Theme.caption; muted: true }
                    }
                }
                Rectangle { implicitWidth: 1; implicitHeight: 30; color: Theme.line }
                Amount { title: "Balance"; value: root.money.monetPlayer; ink: Theme.goldLight; size: Theme.subtitle }
            }
        }

        ZButton { control: root.menu.AddCashButton; kind: "success"; iconName: "plus" }
        ZIconButton { control: root.settings.SettingsButton; iconName: "settings" }
    }
}
