import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

// An entry of the bar along the lobby's foot; `marked` adds a dot that asks for attention.
ZButton {
    id: root

    property bool marked: false

    Layout.fillWidth: true
    kind: "ghost"
    size: Theme.body
    ink: hovered ? Theme.goldLight : Theme.text

    Rectangle {
        x: (root.width - root.implicitContentWidth) / 2 + 13
        y: 10
        width: 10
        height: 10
        radius: 5
        visible: root.marked
        color: Theme.danger
    }
}
