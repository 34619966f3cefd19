import QtQuick
import QtQuick.Layouts
import Zorvik.Ui
import Zorvik.Social

// Who is signed in, and the way out.
ZPage {
    id: root

    required property SocialSettingsScreen settings

    title: "Settings"

    ZCard {
        width: parent.width
        height: column.implicitHeight + 2 * Theme.gapLarge

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            spacing: Theme.gapLarge

            RowLayout {
                spacing: 16

                SocialAvatar { avatar: root.settings.AvatarView; size: 64 }
                Column {
                    Layout.fillWidth: true
                    spacing: 2

                    ZLabel { width: parent.width; control: root.settings.NameLabel; size: Theme.title; strong: true }
                    ZLabel { width: parent.width; control: root.settings.PhoneLabel; muted: true }
                }
            }
            ZLabel {
                Layout.fillWidth: true
                text: "Friends find you by your name or your number. Your posts can be seen by every player."
                muted: true
                wrap: true
            }
            ZButton { Layout.fillWidth: true; control: root.settings.LogoutBtn; kind: "secondary"; iconName: "logout"; text: "Log out"; ink: Theme.danger }
        }
    }
}
