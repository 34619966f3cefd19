import QtQuick
import Zorvik.Ui

// The logo in its light, as large as the room allows.
Item {
    id: root

    readonly property real size: Math.max(40, Math.min(150, height * 0.46))

    ZArt {
        x: (root.width - width) / 2
        y: stack.y + root.size / 2 - height / 2
        width: root.size * 4
        height: width
        name: "art/radiance"
    }
    Column {
        id: stack

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 8
        spacing: 10

        ZLogo { anchors.horizontalCenter: parent.horizontalCenter; size: root.size }
        ZLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "THE HOME OF ZEVI VORUD"
            size: Theme.caption
            color: Theme.goldLight
            font.letterSpacing: 2.4
        }
    }
}
