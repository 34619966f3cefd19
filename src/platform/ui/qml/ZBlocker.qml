import QtQuick

// Keeps the mouse and the keyboard from whatever lies below.
MouseArea {
    readonly property bool blocksKeys: true

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
