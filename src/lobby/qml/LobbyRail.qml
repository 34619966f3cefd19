import QtQuick
import QtQuick.Layouts
import Zorvik.Lobby
import Zorvik.Ui

// The three tabs, and below them what belongs to the chosen one.
ColumnLayout {
    id: root

    required property MatchMaking matchMaking
    required property MainMenuUI menu
    readonly property TableSelector selector: matchMaking.selector

    spacing: Theme.gapSmall

    RailTab { Layout.fillWidth: true; tab: root.selector.PublicTab; iconName: "globe"; hint: "Play for rupees" }
    RailTab { Layout.fillWidth: true; tab: root.selector.PrivateTab; iconName: "lock"; hint: "Play with friends" }
    RailTab { Layout.fillWidth: true; tab: root.selector.FreeTab; iconName: "chip"; hint: "Play for chips" }

    ZCard {
        Layout.fillWidth: true
        Layout.fillHeight: true
        objectName: root.selector.PrivateRoomCode.objectName
        visible: root.selector.PrivateRoomCode.active
        radius: 14

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 2

            ZIcon {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 10
                visible: !root.matchMaking.settings.RoomShareButton.active
                name: "users"
                color: Theme.gold
                size: 36
            }
            ZLabel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: "Pick a stake to host a table, or join a friend's."
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                size: Theme.caption
                muted: true
                wrap: true
            }
            ZButton { Layout.fillWidth: true; control: root.matchMaking.finder.EnterCodeButton; kind: "success"; iconName: "key" }
            ZButton {
                Layout.fillWidth: true
                control: root.matchMaking.settings.RoomShareButton
                kind: "ghost"
                iconName: "share"
                size: Theme.caption + 1
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !root.selector.PrivateRoomCode.active

        ZLogo { anchors.centerIn: parent; size: Math.min(100, parent.height * 0.64) }
    }
    ZPressable {
        Layout.fillWidth: true
        Layout.preferredHeight: root.width * 3 / 8
        visible: !root.selector.PrivateRoomCode.active && !root.menu._imageReferBanner.empty
        text: "Invite your friends"
        onClicked: root.menu.ReferButton.click()

        background: ZPicture { control: root.menu._imageReferBanner; radius: Theme.radius }
    }
}
