import QtQuick

// A bar filled from 0 to 1.
Rectangle {
    id: root

    property real value: 0
    property color fill: Theme.gold

    implicitWidth: 200
    implicitHeight: 10
    radius: height / 2
    color: Theme.sunken
    border.width: 1
    border.color: Theme.line
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.floor(value * 100) + " %"

    Rectangle {
        width: Math.max(height, root.width * Math.min(root.value, 1))
        height: root.height
        visible: root.value > 0
        radius: root.radius
        color: root.fill
    }
}
