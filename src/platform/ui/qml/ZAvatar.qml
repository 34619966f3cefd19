import QtQuick
import Zorvik.Ui

// A round portrait in a ring: the control's picture, or else built-in avatar `builtIn` (0 to 26), or else a figure.
Rectangle {
    id: root

    property PictureControl control
    property int builtIn: -1
    property real size: 48
    property color ring: Theme.goldLine
    property real ringWidth: 1.5

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    color: Theme.raised

    ZIcon {
        anchors.centerIn: parent
        visible: picture.empty && root.builtIn < 0
        name: "user"
        color: Theme.textMuted
        size: root.width * 0.55
    }
    ZPicture {
        id: picture

        anchors.fill: parent
        control: root.control
        builtInAvatar: empty ? root.builtIn : -1
        radius: width / 2
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: root.ringWidth
        border.color: root.ring
    }
}
