import QtQuick

// One of assets/icons, tinted.
Item {
    id: root

    property string name
    property color color: Theme.text
    property real size: 22

    implicitWidth: size
    implicitHeight: size

    Image {
        readonly property int pixels: Math.ceil(root.size * Theme.pixelScale)

        anchors.centerIn: parent
        width: root.size
        height: root.size
        opacity: root.color.a
        sourceSize: Qt.size(pixels, pixels)
        source: root.name ? "image://art/icon/" + root.name + "/" + root.color.toString().slice(-6) : ""
    }
}
