import QtQuick
import QtQuick.Templates as T

// `ScrollBar.vertical: ZScrollBar {}`, with `import QtQuick.Templates`.
T.ScrollBar {
    id: root

    implicitWidth: 8
    implicitHeight: 8
    padding: 2
    minimumSize: 0.08
    visible: size < 1

    contentItem: Rectangle {
        radius: 2
        color: root.pressed ? Theme.gold : Theme.goldLine
    }
}
