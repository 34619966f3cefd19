import QtQuick
import QtQuick.Layouts
import Zorvik.Lobby
import Zorvik.Ui

// The form of one identity document.
ColumnLayout {
    id: root

    required property KycDocument document
    readonly property bool picked: document.fileName.text !== ""

    spacing: Theme.gap

    ZLabel { text: root.document.title; size: Theme.subtitle; strong: true }
    ZInput {
        Layout.fillWidth: true
        control: root.document.number
        label: root.document.title + " number"
        maximumLength: 30
    }

    ZPressable {
        id: upload
        Layout.fillWidth: true
        Layout.fillHeight: true
        control: root.document.upload
        text: root.picked ? "Choose another picture" : "Upload a picture"

        background: Rectangle {
            radius: upload.radius
            color: Theme.sunken
            border.width: 1
            border.color: root.picked ? Theme.successFill : upload.hovered ? Theme.gold : Theme.goldLine
        }
        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: Theme.gapSmall

            ZIcon {
                Layout.alignment: Qt.AlignHCenter
                name: root.picked ? "success" : "upload"
                color: root.picked ? Theme.success : Theme.gold
                size: 40
            }
            ZLabel {
                Layout.fillWidth: true
                control: root.document.fileName
                visible: root.picked
                horizontalAlignment: Text.AlignHCenter
                strong: true
            }
            ZLabel { Layout.alignment: Qt.AlignHCenter; text: upload.text; color: Theme.gold; strong: true }
            ZLabel {
                Layout.alignment: Qt.AlignHCenter
                visible: !root.picked
                text: "The whole front of the document, easy to read"
                size: Theme.caption
                muted: true
            }
        }
    }

    RowLayout {
        ZButton {
            control: root.document.back
            text: "Documents"
            iconName: "chevron-left"
            kind: "secondary"
            ZBack { onTriggered: root.document.back.click() }
        }
        Item { Layout.fillWidth: true }
        ZButton { Layout.preferredWidth: 186; control: root.document.save; text: "Save" }
    }
}
