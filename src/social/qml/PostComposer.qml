import QtQuick
import QtQuick.Layouts
import Zorvik.Ui
import Zorvik.Social

// Where a post is typed, or its picture or video chosen.
ZCard {
    id: root

    required property FeedDadaUoloader uploader
    property alias placeholderText: field.placeholderText

    implicitHeight: 148

    component Source: ZIconButton {
        kind: "ghost"
        ink: Theme.gold
    }

    ZTextArea {
        id: field
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        height: 72
        control: root.uploader.PostInput
    }
    RowLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8; rightMargin: Theme.gap }
        spacing: 0

        Source { objectName: "postPicture"; iconName: "image"; text: "Choose a picture"; onClicked: root.uploader.SelectPhotoFromGallery() }
        Source { iconName: "camera"; text: "Take a picture"; onClicked: root.uploader.SelectPhotoFromCamera() }
        Source { objectName: "postVideo"; iconName: "film"; text: "Choose a video"; onClicked: root.uploader.SelectVideoFromGallery() }
        Source { iconName: "video"; text: "Record a video"; onClicked: root.uploader.SelectVideoFromCamera() }
        Item { Layout.fillWidth: true }
        ZButton { control: root.uploader.PostBtn; iconName: "send" }
    }
}
