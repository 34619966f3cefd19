import QtQuick
import Zorvik.Ui

// An amount and the side to put it on.
TableTray {
    id: root

    required property var board

    control: board.BetBar

    TrayButton { control: root.board.SkipButton; width: 120; kind: "secondary" }
    Row {
        anchors.right: parent.right
        spacing: 8

        StepButton { control: root.board.LessButton; iconName: "minus"; text: "Smaller bet" }
        Item {
            width: 130
            height: root.height

            ChipTag { anchors.centerIn: parent; height: 40; chip: "gold"; text: root.board.amount }
        }
        StepButton { control: root.board.MoreButton; iconName: "plus"; text: "Larger bet" }
        Item { width: 24; height: 1 }
        TrayButton { control: root.board.AndarButton; kind: "success" }
        TrayButton { control: root.board.BaharButton; kind: "danger" }
    }
}
