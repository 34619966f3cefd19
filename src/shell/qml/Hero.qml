import QtQuick
import Zorvik.Ui

// The logo in its light, as large as the room allows.
Item {
    id: root

    // In steps, so that the pictures fall on whole pixels and are shared between the pages.
    readonly property real size: Math.max(40, Math.min(160, Math.round(height * 0.45 / 20) * 20))

    ZArt {
        x: Math.round((root.width - width) / 2)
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
