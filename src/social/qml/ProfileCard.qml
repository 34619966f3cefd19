import QtQuick
import QtQuick.Layouts
import Zorvik.Ui
import Zorvik.Social

// The head of a profile: picture, name, what can be done with its user, and their first friends.
ZCard {
    id: root

    required property UserProfileLoader profile

    implicitHeight: 196
    accent: true
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.felt }
        GradientStop { position: 0.68; color: Theme.panel }
    }

    ZPressable {
        id: portrait
        objectName: "changeAvatar"
        x: 18
        y: 18
        width: 100
        height: 100
        radius: 50
        enabled: root.profile.mine
        text: "Change picture"
        onClicked: root.profile.showAvatarMenu(true)

        SocialAvatar { avatar: root.profile.ProfileImage; size: portrait.width; ring: Theme.gold }
        Rectangle {
            x: 70
            y: 70
            width: 32
            height: 32
            radius: 16
            visible: root.profile.mine
            color: Theme.gold
            border.width: 2
            border.color: Theme.panel

            ZIcon { anchors.centerIn: parent; name: "camera"; color: Theme.textOnGold; size: 17 }
        }
    }

    Column {
        anchors { left: portrait.right; right: parent.right; verticalCenter: portrait.verticalCenter; margins: 18 }
        spacing: 8

        ZLabel {
            width: parent.width
            control: root.profile.UserNameLabel
            size: Theme.title + 2
            strong: true
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
        }
        ZLabel { visible: root.profile.mine; text: "Your profile"; muted: true }
        ZButton { control: root.profile.AddToFriendBtn; iconName: "user-add" }
        ZButton { control: root.profile.SendMessageBtn; kind: "secondary"; iconName: "chat" }
        ZBadge {
            visible: text !== "" && !root.profile.SendMessageBtn.active
            text: root.profile.RelationLabel.text
            iconName: "clock"
            color: Theme.goldWash
            ink: Theme.goldLight
        }
    }

    Rectangle { anchors.bottom: strip.top; x: Theme.gap; width: parent.width - 2 * x; height: 1; color: Theme.line }

    ZPressable {
        id: strip
        objectName: "userFriends"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 60
        leftPadding: 18
        rightPadding: Theme.gap
        text: root.profile.FriendsCountLabel.text || "Friends"
        onClicked: root.profile.ShowUserFriends()

        contentItem: RowLayout {
            ZLabel { Layout.fillWidth: true; text: strip.text; size: Theme.body + 1; strong: true }
            Row {
                spacing: -6

                Repeater {
                    model: root.profile.FriendsAvatarObjects

                    SocialAvatar {
                        required property AvatarViewController modelData
                        required property int index

                        visible: index < root.profile.friendsShown
                        avatar: modelData
                        size: 36
                    }
                }
            }
            ZIcon { name: "chevron-right"; color: Theme.textMuted }
        }
    }
}
