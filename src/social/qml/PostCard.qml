import QtQuick
import QtQuick.Layouts
import Zorvik.Ui
import Zorvik.Social

// One post: author, text, picture or video, likes and comments.
ZCard {
    id: root

    required property FeedViewController row
    readonly property PostVideo video: row.video

    objectName: "post " + row.TextBody.text
    height: column.height

    component CountButton: ZPressable {
        id: button

        required property LabelControl count
        property string iconName
        property color ink: Theme.textMuted

        horizontalPadding: Theme.gap
        background: Rectangle { radius: Theme.radius; color: button.hovered ? Theme.raised : "transparent" }
        contentItem: RowLayout {
            spacing: 8

            ZIcon { name: button.iconName; color: button.ink }
            ZLabel { objectName: button.count.objectName; text: button.count.text; color: button.ink; strong: true }
        }
    }

    // Everything in the column has its height at once, so a recycled row never makes the list jump.
    Item {
        id: column
        width: parent.width
        height: actions.y + actions.height + 2

        ZPressable {
            id: author
            objectName: "author"
            x: Theme.gap
            width: menu.x - x
            height: 64
            text: root.row.ProfileUseeNameLabel.text
            onClicked: root.row.ShowUserProfile()

            SocialAvatar { anchors.verticalCenter: parent.verticalCenter; avatar: root.row.AvatarView; size: 42 }
            ZLabel {
                x: 54
                y: 13
                width: parent.width - x
                control: root.row.ProfileUseeNameLabel
                size: Theme.body + 1
                strong: true
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
            }
            ZLabel { x: 54; y: 35; width: parent.width - x; control: root.row.DateBody; size: Theme.caption; muted: true; maximumLineCount: 1 }
        }
        ZIconButton {
            id: menu
            objectName: "postMenu"
            x: parent.width - width - 4
            y: 8
            kind: "ghost"
            iconName: "more"
            text: "More"
            onClicked: root.row.ShowAdditionalMenu()
        }

        ZLabel {
            id: body
            x: Theme.gap + 2
            y: author.height
            width: parent.width - 2 * x
            control: root.row.TextBody
            size: Theme.body + 1
            lineHeight: 1.12
            wrap: true
            elide: Text.ElideNone
        }

        Rectangle {
            id: media

            readonly property PictureControl picture: root.video.VideoBody.active ? root.video.VideoBody : root.row.ImageBody

            x: 1
            y: body.y + (body.text === "" ? 0 : body.contentHeight + (picture.active ? Theme.gap : 2))
            width: parent.width - 2
            height: picture.active ? Math.round(width * root.row.mediaRatio) : 0
            visible: picture.active
            color: Theme.sunken

            ZIcon {
                anchors.centerIn: parent
                visible: media.picture.empty
                name: media.picture.broken ? "image-off" : root.video.VideoBody.active ? "video" : "image"
                color: Theme.line
                size: 44
            }
            ZLabel {
                objectName: "brokenPicture"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height / 2 + 30
                visible: media.picture.broken && media.picture.empty
                text: "Not shown: the picture is kept elsewhere"
                size: Theme.caption
                muted: true
            }
            ZPicture { anchors.fill: parent; control: media.picture; crop: false }

            ZPressable {
                objectName: "video"
                anchors.fill: parent
                visible: root.video.VideoBody.active
                text: root.video.playing ? "Pause" : "Play"
                onClicked: root.video.OnClickVideo()

                ZPanel {
                    anchors.fill: parent
                    control: root.video.PlayBtn

                    Rectangle {
                        anchors.centerIn: parent
                        width: 68
                        height: 68
                        radius: 34
                        color: Theme.scrim
                        border.width: 2
                        border.color: Theme.gold

                        ZIcon { anchors.centerIn: parent; name: "play"; color: Theme.gold; size: 30 }
                    }
                }
                ZBadge { x: 10; y: 10; visible: !root.video.playing; color: Theme.scrim; iconName: "video"; text: "Video" }
            }

            Connections {
                target: root.video

                function onPlaceWanted() {
                    // A covered page has no screen to be on.
                    const screen = media.visible ? Qt.rect(0, 0, root.Window.width, root.Window.height)
                                                 : Qt.rect(-1e6, -1e6, 0, 0)
                    root.video.setPlace(media.mapToItem(null, 0, 0, media.width, media.height), screen)
                }
            }
        }

        Row {
            id: actions
            x: 2
            y: media.y + media.height + 2
            height: Theme.touch

            CountButton {
                objectName: "like"
                text: root.row.IsPostLiked ? "Unlike" : "Like"
                count: root.row.LikesCountBody
                iconName: root.row.IsPostLiked ? "heart-filled" : "heart"
                ink: root.row.IsPostLiked ? Theme.danger : Theme.textMuted
                onClicked: root.row.ClickLike()
            }
            CountButton {
                objectName: "comments"
                text: "Comments"
                count: root.row.CommentsCountBody
                iconName: "chat"
                onClicked: root.row.ClickComments()
            }
        }
    }
}
