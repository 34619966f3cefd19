import QtQuick
import Zorvik.Ui
import Zorvik.Social

// A round picture, or the default one while there is none.
Item {
    id: root

    required property AvatarViewController avatar
    property real size: 48
    property color ring: Theme.goldLine

    implicitWidth: size
    implicitHeight: size

    Image {
        readonly property int pixels: Math.ceil(root.size * Theme.pixelScale)

        anchors.fill: parent
        visible: picture.empty
        sourceSize: Qt.size(pixels, pixels)
        source: root.avatar.placeholder
    }
    ZPicture { id: picture; anchors.fill: parent; control: root.avatar.AvatarImage; radius: width / 2 }
    Rectangle { anchors.fill: parent; radius: width / 2; color: "transparent"; border.width: 1.5; border.color: root.ring }
}
