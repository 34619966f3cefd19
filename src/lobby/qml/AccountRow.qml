import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

// A wide button that leads on: icon, text, a line about it, then its children and an arrow.
ZPressable {
    id: root

    default property alias trailing: extras.data
    property string iconName
    property string detail
    property bool selected: false
    property bool expanded: false

    horizontalPadding: 14
    implicitHeight: 58

    background: Rectangle {
        radius: root.radius
        color: root.selected ? Theme.goldWash : Theme.raised
        border.width: 1
        border.color: root.selected || root.hovered ? Theme.goldLine : Theme.line
    }

    contentItem: RowLayout {
        spacing: Theme.gap

        ZIcon { name: root.iconName; color: Theme.gold; size: 24 }
        ColumnLayout {
            spacing: 1
            ZLabel { Layout.fillWidth: true; text: root.text; strong: true }
            ZLabel { Layout.fillWidth: true; text: root.detail; size: Theme.caption; muted: true }
        }
        Row { id: extras }
        ZIcon { name: root.expanded ? "chevron-down" : "chevron-right"; color: Theme.textMuted; size: 20 }
    }
}
