import QtQuick
import QtQuick.Layouts
import Zorvik.Lobby
import Zorvik.Ui

// A family of tables, with the number of people playing at them.
ZPressable {
    id: root

    required property LobbyTab tab
    property string iconName
    property string hint

    readonly property color ink: tab.selected ? Theme.textOnGold : Theme.text

    control: tab
    implicitHeight: 54
    leftPadding: 10
    rightPadding: 8
    radius: 14
    Accessible.role: Accessible.PageTab
    Accessible.selected: tab.selected

    background: Rectangle {
        radius: root.radius
        color: root.tab.selected ? Theme.gold : root.hovered ? Theme.raised : Theme.panel
        border.width: 1
        border.color: root.tab.selected ? Theme.goldLight : Theme.line
    }

    contentItem: RowLayout {
        spacing: 8

        ZIcon { name: root.iconName; color: root.tab.selected ? root.ink : Theme.gold; size: 24 }

        ColumnLayout {
            spacing: 0

            RowLayout {
                ZLabel { Layout.fillWidth: true; text: root.text; size: Theme.subtitle; color: root.ink; strong: true }
                ZBadge {
                    text: root.tab.total
                    iconName: "user"
                    color: root.tab.selected ? Theme.feltDark : Theme.raised
                }
            }
            ZLabel {
                Layout.fillWidth: true
                text: root.hint
                size: Theme.caption
                color: root.tab.selected ? root.ink : Theme.textMuted
            }
        }
    }
}
