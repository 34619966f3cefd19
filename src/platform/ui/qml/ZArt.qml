import QtQuick

// A vector picture, sharp at every window size. Give it a width and a height: `name: "art/emblem"` is
// assets/art/emblem.svg.
Item {
    id: root

    property string name

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(Math.ceil(root.width * Theme.pixelScale), Math.ceil(root.height * Theme.pixelScale))
        source: root.name && root.width > 0 && root.height > 0 ? "qrc:/assets/" + root.name + ".svg" : ""
    }
}
