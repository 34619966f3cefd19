import QtQuick
import Zorvik.Ui
import Zorvik.Social

// A message: the user's own in gold on the right, everybody else's dark on the left.
Item {
    id: root

    required property MessageViewController row
    readonly property bool isPicture: row.ContentImage.active
    readonly property real inset: 40
    readonly property real widest: width - inset - 36

    function edge(item) { return row.isMine ? width - inset - item.width : inset }

    objectName: "message"
    height: bubble.y + bubble.height

    SocialAvatar { x: root.row.isMine ? root.width - size : 0; avatar: root.row.AvatarView; size: 32 }

    Item {
        id: caption
        x: root.edge(caption)
        width: name.width + 8 + date.width
        height: 16

        ZLabel {
            id: name
            width: Math.min(Math.ceil(implicitWidth), root.widest - date.width - 8)
            height: parent.height
            control: root.row.UserNameText
            size: Theme.caption
            strong: true
            maximumLineCount: 1
            color: root.row.isMine ? Theme.goldLight : Theme.text
        }
        ZLabel {
            id: date
            anchors.right: parent.right
            anchors.baseline: name.baseline
            width: Math.min(Math.ceil(implicitWidth), 150)
            control: root.row.DateText
            size: 11
            maximumLineCount: 1
            color: "#c4d3cb"
        }
    }

    Rectangle {
        id: bubble
        x: root.edge(bubble)
        y: caption.height + 4
        width: root.isPicture ? picture.width + 6 : body.width + 24
        height: root.isPicture ? picture.height + 6 : body.height + 18
        radius: 14
        color: root.row.isMine ? Theme.gold : Theme.panel
        border.width: root.row.isMine ? 0 : 1
        border.color: Theme.line

        // A wrapped text cannot tell how wide it would like to be without a loop.
        ZLabel { id: unwrapped; visible: false; text: body.text; size: body.size; Accessible.ignored: true }
        ZLabel {
            id: body
            x: 12
            y: 9
            width: Math.max(12, Math.min(Math.ceil(unwrapped.implicitWidth), root.widest - 24))
            visible: !root.isPicture
            control: root.row.BodyText
            wrap: true
            elide: Text.ElideNone
            color: root.row.isMine ? Theme.textOnGold : Theme.text
        }

        Rectangle {
            id: picture
            x: 3
            y: 3
            width: Math.max(32, root.row.ContentRect.width)
            height: Math.max(32, root.row.ContentRect.height)
            visible: root.isPicture
            radius: 11
            color: "#4b5651"
            Accessible.role: Accessible.Graphic
            Accessible.name: (root.row.ContentImage.broken ? "Picture not shown, from " : "Picture from ") + name.text

            ZIcon {
                objectName: root.row.ContentImage.broken ? "brokenPicture" : ""
                anchors.centerIn: parent
                name: root.row.ContentImage.broken ? "image-off" : "image"
                color: Theme.textMuted
            }
            ZPicture { anchors.fill: parent; control: root.row.ContentImage; radius: 11 }
        }
    }
}
