import QtQuick

// One choice of a row or column of tabs or chips; bind `selected`.
ZButton {
    property bool selected: false

    kind: "secondary"
    size: Theme.body
    ink: selected ? Theme.goldLight : hovered ? Theme.text : Theme.textMuted
    Accessible.role: Accessible.PageTab
    Accessible.checked: selected

    background: Rectangle {
        radius: parent.radius
        color: parent.selected ? Theme.goldWash : parent.hovered ? "#14ffffff" : "transparent"
        border.width: 1
        border.color: parent.selected ? Theme.goldLine : "transparent"
    }
}
