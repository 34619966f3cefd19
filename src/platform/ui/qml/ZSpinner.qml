import QtQuick

// Turns only while it can be seen.
Item {
    id: root

    property real size: 36
    // Degrees a second.
    property real speed: 360

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Indicator
    Accessible.name: "Loading"

    ZArt {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        name: "art/spinner"

        NumberAnimation on rotation {
            running: root.visible && root.speed > 0
            from: 0
            to: 360
            duration: 360000 / Math.max(root.speed, 1)
            loops: Animation.Infinite
        }
    }
}
