import QtQuick
import QtQuick.Layouts
import Zorvik.Ui
import Zorvik.Social

// Who a conversation is with, whether they are there or typing, and the menu button.
Rectangle {
    id: root

    required property MessagesDataLoader chat

    signal backed()

    implicitHeight: 56
    color: "#d906110d"

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }

    ZNoticeBand { x: row.x + names.x; width: names.width; height: root.height }

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
        spacing: Theme.gapSmall

        ZIconButton { objectName: "back"; kind: "ghost"; iconName: "back"; text: "Back"; onClicked: root.backed() }
        SocialAvatar { Layout.rightMargin: 4; visible: !root.chat.isComments; avatar: root.chat.AvatarView; size: 38 }

        Column {
            id: names

            Layout.fillWidth: true

            ZLabel {
                width: parent.width
                control: root.chat.UsernameLabel
                size: root.chat.isComments ? Theme.title : Theme.subtitle
                strong: true
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
            }
            Item {
                width: parent.width
                height: 17
                visible: !root.chat.isComments

                ZLabel {
                    width: parent.width
                    control: root.chat.ActivityLabel
                    size: Theme.caption
                    color: text === "Online" ? Theme.success : Theme.textMuted
                }
                ZPanel {
                    anchors.fill: parent
                    control: root.chat.TypingAnimation

                    ZLabel { id: typing; text: "typing"; size: Theme.caption; color: Theme.gold }
                    Row {
                        x: typing.width + 6
                        y: 6
                        spacing: 3

                        Repeater {
                            model: 3
                            TypingAnimation { required property int index; delay: index * 0.2 }
                        }
                    }
                }
            }
        }

        ZIconButton {
            control: root.chat.GroupMenuBtn
            kind: "ghost"
            iconName: root.chat.isPrivate ? "phone" : "more"
            text: root.chat.isPrivate ? "Call" : "Group menu"
        }
    }
}
