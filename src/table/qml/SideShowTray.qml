import QtQuick
import Zorvik.Ui

// Asks for the answer to a side show, and leaves the cards and the timer in view.
TableTray {
    id: root

    required property var player
    required property string askerName

    control: player.PanelAcceptSideShow

    TrayButton { control: root.player.DeclineSide; kind: "danger"; iconName: "close"; text: "Decline" }
    ZCard {
        anchors.fill: parent
        anchors.leftMargin: 162
        anchors.rightMargin: 162
        accent: true

        Column {
            anchors.centerIn: parent
            width: parent.width - 24

            ZLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
                text: root.askerName + " asks for a side show"
                size: Theme.subtitle
                strong: true
            }
            ZLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "You compare cards, and the weaker hand packs."
                size: Theme.caption
                muted: true
            }
        }
    }
    TrayButton { anchors.right: parent.right; control: root.player.AcceptSide; kind: "success"; iconName: "check"; text: "Accept" }
}
