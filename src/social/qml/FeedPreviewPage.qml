import QtQuick
import QtQuick.Layouts
import Zorvik.Ui
import Zorvik.Social

// The last look at a picture or video before it is posted.
ZPage {
    id: root

    required property FeedPreviewController preview

    title: "New post"
    hasBack: true
    onBacked: preview.CancelPost()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ZCard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.sunken

            ZPicture { anchors.fill: parent; anchors.margins: Theme.gap; control: root.preview.PreviewImage; crop: false }
        }
        ZTextArea { Layout.fillWidth: true; implicitHeight: 96; control: root.preview.CaptionInput; placeholderText: "Say something about it" }
        RowLayout {
            spacing: Theme.gap

            ZButton {
                objectName: "cancelPost"
                Layout.fillWidth: true
                kind: "secondary"
                text: "Cancel"
                onClicked: root.preview.CancelPost()
            }
            ZButton {
                objectName: "startPost"
                Layout.fillWidth: true
                iconName: "send"
                text: "Post"
                onClicked: root.preview.StartPost()
            }
        }
    }
}
