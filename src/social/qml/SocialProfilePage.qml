import QtQuick
import Zorvik.Ui
import Zorvik.Social

// A profile over its user's wall.
Item {
    id: root

    required property UserProfileLoader profile
    required property SocialNavigator navigator

    ZPage {
        title: "Profile"
        margin: 0
        hasBack: !root.profile.mine
        onBacked: root.navigator.back()

        PagedList {
            objectName: "posts"
            anchors.fill: parent
            list: root.profile.wall.ScrollView
            spacing: Theme.gap
            emptyIcon: "feed"
            emptyTitle: "No posts yet"
            emptyText: root.profile.mine ? "What you post appears here." : ""
            delegate: PostCard {}

            header: Column {
                spacing: Theme.gap

                ProfileCard { width: parent.width; profile: root.profile }
                PostComposer {
                    width: parent.width
                    visible: !root.profile.SendPostBlocker.active
                    uploader: root.profile.FeedUploader
                    placeholderText: root.profile.mine ? "Share something" : "Write on this wall"
                }
                ZPanel {
                    width: parent.width
                    height: Theme.touch
                    control: root.profile.SendPostBlocker

                    ZCard { anchors.fill: parent; radius: Theme.radius }
                    Row {
                        anchors.centerIn: parent
                        spacing: 8

                        ZIcon { name: "lock"; color: Theme.textMuted; size: 18 }
                        ZLabel { text: "Only friends can post here"; muted: true }
                    }
                }
            }
        }
    }

    BottomSheet {
        control: root.profile.AvatarMenu
        title: "Profile picture"
        onDismissed: root.profile.showAvatarMenu(false)

        SheetAction { objectName: "avatarFromGallery"; iconName: "image"; text: "Choose a picture"; onClicked: root.profile.SelectPhotoFromGallery() }
        SheetAction { iconName: "camera"; text: "Take a picture"; onClicked: root.profile.SelectPhotoFromCamera() }
    }
}
