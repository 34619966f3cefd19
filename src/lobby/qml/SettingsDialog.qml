import QtQuick
import QtQuick.Layouts
import Zorvik.Shell
import Zorvik.Lobby
import Zorvik.Ui

ZDialog {
    id: root

    required property LobbySettings settings
    required property SoundOptions sound

    component Entry: ZButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        kind: "secondary"
        size: Theme.body
    }
    component Choice: ZCard {
        property alias control: toggle.control
        property alias text: toggle.text

        Layout.fillWidth: true
        implicitHeight: Theme.touch
        radius: Theme.radius
        color: Theme.sunken

        ZToggle { id: toggle; anchors { fill: parent; leftMargin: Theme.gap; rightMargin: 10 } }
    }

    title: "Settings"
    iconName: "settings"
    cardWidth: 640
    dismiss: settings.CloseSettings

    RowLayout {
        spacing: Theme.gap

        Choice { control: root.sound.SoundButton; text: "Sound" }
        Choice { control: root.sound.MusicButton; text: "Music" }
        Choice { control: root.settings.SoundToggle }
    }
    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Entry { control: root.settings.ShareAppButton; iconName: "share" }
        Entry { control: root.settings.ContactButton; iconName: "chat" }
        Entry { control: root.settings.FeedbackButton; iconName: "edit" }
        Entry { control: root.settings.SupportMailButton; iconName: "mail" }
        Entry { control: root.settings.RateButton; iconName: "star"; Layout.columnSpan: 2 }
        Entry { control: root.settings.LogoutButton; iconName: "logout"; ink: Theme.danger }
        Entry { control: root.settings.QuitButton; iconName: "power"; ink: Theme.danger }
    }
}
