import QtQuick
import Zorvik.Ui

// The moves of a turn. Pack sits at the far end from Chaal, so that a slip can't cost the hand.
TableTray {
    id: root

    required property var player
    required property string currency

    control: player.ActionBar

    Row {
        spacing: Theme.gapLarge

        TrayButton { control: root.player.PackButton; kind: "danger"; iconName: "close" }
        TrayButton { control: root.player.ShowButton; width: 170; kind: "secondary"; iconName: "cards" }
    }
    Row {
        anchors.right: parent.right
        spacing: 8

        StepButton { control: root.player.DecreaseBet; iconName: "minus"; text: "Back to the plain stake" }
        TrayButton {
            control: root.player.ChaalButton
            width: 220
            size: Theme.title
            text: control.text.replace(/ ?\n/, "  " + root.currency)
        }
        StepButton { control: root.player.IncreaseBet; iconName: "plus"; text: "Double the stake" }
    }
}
