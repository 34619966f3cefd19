import QtQuick
import QtQuick.Layouts
import Zorvik.Ui
import Zorvik.Social

// A private chat, a group chat or the comments of a post.
Item {
    id: root

    required property MessagesDataLoader chat
    required property SocialNavigator navigator

    ZBackdrop {}
    ZBack { onTriggered: root.navigator.back() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ConversationHeader { Layout.fillWidth: true; chat: root.chat; onBacked: root.navigator.back() }

        PagedList {
            objectName: "messages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            list: root.chat.pages.ScrollView
            spacing: Theme.gap
            emptyIcon: "chat"
            emptyTitle: root.chat.isComments ? "No comments yet" : "No messages yet"
            emptyText: root.chat.isComments ? "Be the first to say something." : "Say hello."
            delegate: MessageBubble {}

            ZIconButton {
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                objectName: "showNewest"
                visible: !root.chat.pages.WasReachEnd
                iconName: "chevron-down"
                text: "Newest message"
                onClicked: root.chat.pages.showNewest()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 64
            color: Theme.night

            Rectangle { width: parent.width; height: 1; color: Theme.line }
            RowLayout {
                anchors { fill: parent; leftMargin: 2; rightMargin: 8 }
                spacing: 0

                ZIconButton { objectName: "sendFromGallery"; kind: "ghost"; iconName: "image"; text: "Send a picture"; onClicked: root.chat.AddImageFromGallery() }
                ZIconButton { objectName: "sendFromCamera"; kind: "ghost"; iconName: "camera"; text: "Take a picture"; onClicked: root.chat.AddImageFromCamera() }
                ZInput {
                    id: field
                    Layout.fillWidth: true
                    Layout.rightMargin: 8
                    control: root.chat.MessageInput
                    maximumLength: root.chat.maxTextLength
                    placeholderText: root.chat.isComments ? "Write a comment" : "Write a message"
                }
                ZIconButton { control: root.chat.SendBtn; kind: "primary"; iconName: "send"; text: "Send" }
            }
        }

        MobileKeyboardController { input: field; targetHeight: root.height }
    }

    BottomSheet {
        control: root.chat.CallWindow
        title: root.chat.UsernameLabel.text
        onDismissed: root.chat.HideGroupMenu()

        SheetAction { objectName: "audioCall"; iconName: "phone"; text: "Audio call"; onClicked: root.chat.AudioCall() }
        SheetAction { objectName: "videoCall"; iconName: "video"; text: "Video call"; onClicked: root.chat.VideoCall() }
    }

    BottomSheet {
        control: root.chat.GroupMenuWindow
        title: root.chat.UsernameLabel.text
        onDismissed: root.chat.HideGroupMenu()

        SheetAction { objectName: "showMembers"; iconName: "users"; text: "Members"; onClicked: root.chat.OnShowMembers() }
        SheetAction { objectName: "addMembers"; iconName: "user-add"; text: "Add members"; onClicked: root.chat.OnAddMembers() }
        SheetAction { objectName: "leaveGroup"; iconName: "logout"; text: "Leave group"; danger: true; onClicked: root.chat.OnLeaveGroup() }
    }
}
