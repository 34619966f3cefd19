import QtQuick
import QtQuick.Layouts
import Zorvik.Ui
import Zorvik.Social

// A card with somebody's picture, presence dot and name; its children go to the right.
ZPressable {
    id: root

    required property PersonRow person
    property string subtitle
    default property alias trailing: line.data

    objectName: "person " + text
    text: person.FullNameLabel.text
    height: 68
    leftPadding: Theme.gap
    rightPadding: Theme.gap

    background: ZCard { radius: Theme.radius; color: root.hovered ? Theme.raised : Theme.panel }
    contentItem: RowLayout {
        id: line
        spacing: Theme.gap

        SocialAvatar {
            avatar: root.person.AvatarView
            size: 46

            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 14
                height: 14
                radius: 7
                visible: root.person.OnlineImage.active
                color: root.person.online ? Theme.success : "#66756e"
                border.width: 2
                border.color: Theme.panel
                Accessible.role: Accessible.Indicator
                Accessible.name: root.person.online ? "Online" : "Offline"
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: 2

            ZLabel {
                width: parent.width
                control: root.person.FullNameLabel
                size: Theme.body + 1
                strong: true
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
            }
            ZLabel {
                width: parent.width
                visible: text !== ""
                text: root.subtitle
                size: Theme.caption + 1
                muted: true
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
}
