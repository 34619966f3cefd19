import QtQuick
import Zorvik.Table
import Zorvik.Ui

// The way home, the table's limits and the switches.
Item {
    id: root

    required property TableView table
    readonly property var hud: table.hud

    component Figure: Column {
        property alias caption: heading.text
        property alias control: value.control
        // Before an amount; a count or "NO LIMIT" goes without.
        property string currency

        ZLabel { id: heading; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.caption - 1; muted: true }
        ZLabel {
            id: value

            anchors.horizontalCenter: parent.horizontalCenter
            text: control && /^[0-9]/.test(control.text) ? parent.currency + control.text : (control ? control.text : "")
            strong: true
            color: Theme.goldLight
        }
    }

    height: Theme.touch

    Row {
        spacing: 10

        ZIconButton { control: root.table.localPlayer.leave.homeButton; iconName: "home"; text: "Leave the table" }
        Column {
            anchors.verticalCenter: parent.verticalCenter

            ZLabel {
                text: root.table.kindName.replace(/([a-z])([A-Z])/, "$1 $2") + " table"
                size: code.visible ? Theme.caption : Theme.subtitle
                strong: !code.visible
                muted: code.visible
            }
            ZLabel { id: code; control: root.hud.PrivateCode; size: Theme.subtitle; strong: true; color: Theme.gold }
        }
        Row {
            ZIconButton { control: root.hud.CopyCodeButton; width: 44; kind: "ghost"; iconName: "copy"; text: "Copy the code" }
            ZIconButton { control: root.hud.ShareButton; width: 44; kind: "ghost"; iconName: "share"; text: "Share the code" }
        }
    }

    ZCard {
        x: (root.width - width) / 2 + (code.visible ? 30 : 0)
        width: figures.width + 36
        height: parent.height
        visible: root.hud.bootAmount.text !== "" && root.table.kindName !== "AndarBahar"
        radius: height / 2

        ZNoticeBand { anchors.fill: parent }

        Row {
            id: figures

            anchors.centerIn: parent
            spacing: 18

            Figure { caption: "Boot"; control: root.hud.bootAmount; currency: root.table.cash ? "₹" : "" }
            Figure { caption: "Blind limit"; control: root.hud.blindLimit }
            Figure { caption: "Chaal limit"; control: root.hud.chalLimit; currency: root.table.cash ? "₹" : "" }
            Figure { caption: "Pot limit"; control: root.hud.potLimit; currency: root.table.cash ? "₹" : "" }
        }
    }

    Row {
        anchors.right: parent.right
        spacing: Theme.gapSmall

        ZIconButton {
            control: root.hud.VibrateButton
            iconName: "vibrate"
            text: control.isOn ? "Vibration is on" : "Vibration is off"
            ink: control.isOn ? Theme.text : "#6d8077"
        }
        ZIconButton {
            control: root.hud.SoundButton
            iconName: control.isOn ? "sound-on" : "sound-off"
            text: control.isOn ? "Sound is on" : "Sound is off"
        }
        ZIconButton { control: root.table.localPlayer.chat.ChatButton; iconName: "chat"; text: "Chat" }
    }
}
