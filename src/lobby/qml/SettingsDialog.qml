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

    title: "Settings"
    iconName: "settings"
    cardWidth: 620
    dismiss: settings.CloseSettings

    GridLayout {
        columns: 3
        columnSpacing: 28

        ZToggle { Layout.fillWidth: true; control: root.sound.SoundButton; text: "Sound" }
        ZToggle { Layout.fillWidth: true; control: root.sound.MusicButton; text: "Music" }
        ZToggle { Layout.fillWidth: true; control: root.settings.SoundToggle }
    }
    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.line }
    GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Entry { control: root.settings.ShareAppButton; iconName: "share" }
        Entry { control: root.settings.ContactButton; iconName: "chat" }
        Entry { control: root.settings.FeedbackButton; iconName: "edit" }
        Entry { control: root.settings.SupportMailButton; iconName: "mail" }
        Entry { control: root.settings.LogoutButton; iconName: "logout"; ink: Theme.danger }
        Entry { control: root.settings.QuitButton; iconName: "power"; ink: Theme.danger }
    }
}
