import QtQuick
import QtQuick.Layouts
import Zorvik.Device
import Zorvik.Ui

// Offers this device's number from a strip at the bottom; the form above stays usable.
Item {
    id: root

    required property DesktopDevice device

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 64
        color: Theme.raised

        NumberAnimation on anchors.bottomMargin { from: -64; to: 0; duration: Theme.calm; easing.type: Easing.OutCubic }
        ZBlocker {}
        Rectangle { width: parent.width; height: 1; color: Theme.line }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 4
            spacing: Theme.gapSmall

            ZLabel { Layout.fillWidth: true; text: "Use this device's test number"; size: Theme.caption; muted: true; wrap: true }
            ZButton {
                control: root.device.hintedNumber
                text: control.text.replace(/(...)(.....)(.*)/, "$1 $2 $3")
                kind: "secondary"
                ink: Theme.goldLight
                iconName: "mobile"
                size: Theme.body
                horizontalPadding: Theme.gap
            }
            ZIconButton { control: root.device.closeHint; kind: "ghost"; iconName: "close"; text: "No, thanks" }
        }
    }
}
