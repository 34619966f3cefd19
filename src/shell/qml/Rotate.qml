import QtQuick

// Turns its children about the vertical axis, 100 degrees a second.
Item {
    id: root

    transform: Rotation {
        origin: Qt.vector3d(root.width / 2, root.height / 2, 0)
        axis: Qt.vector3d(0, 1, 0)

        NumberAnimation on angle { running: root.visible; from: 0; to: 360; duration: 3600; loops: Animation.Infinite }
    }
}
