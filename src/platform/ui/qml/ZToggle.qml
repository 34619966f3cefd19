import QtQuick

// A switch with its text on the left, or with `box` a check box with its text on the right.
ZPressable {
    id: root

    property bool on: control ? control.isOn : false
    property bool box: false

    opacity: enabled ? 1 : 0.45
    leftPadding: box ? mark.width + Theme.gap : 0
    rightPadding: box ? 0 : mark.width + Theme.gap
    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    contentItem: ZLabel {
        text: root.text
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        id: mark

        x: root.box ? 0 : root.width - width
        anchors.verticalCenter: parent.verticalCenter
        width: root.box ? 24 : 48
        height: root.box ? 24 : 28
        radius: root.box ? 7 : 14
        color: root.on ? Theme.gold : Theme.sunken
        border.width: 1
        border.color: root.on ? Theme.goldLight : Theme.textMuted

        ZIcon {
            anchors.centerIn: parent
            visible: root.box && root.on
            name: "check"
            color: Theme.textOnGold
            size: 18
        }
        Rectangle {
            x: root.on ? 24 : 4
            y: 4
            width: 20
            height: 20
            radius: 10
            visible: !root.box
            color: root.on ? Theme.textOnGold : Theme.textMuted

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
}
