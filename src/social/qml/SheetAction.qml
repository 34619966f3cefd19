import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

// One line of a BottomSheet.
ZPressable {
    id: root

    property string iconName
    property bool danger: false

    Layout.fillWidth: true
    implicitHeight: 52
    leftPadding: Theme.gap

    background: Rectangle { radius: Theme.radius; color: root.hovered ? Theme.raised : "transparent" }
    contentItem: RowLayout {
        spacing: 14

        ZIcon { name: root.iconName; color: root.danger ? Theme.danger : Theme.gold }
        ZLabel { Layout.fillWidth: true; text: root.text; size: Theme.body + 1; color: root.danger ? Theme.danger : Theme.text }
    }
}
