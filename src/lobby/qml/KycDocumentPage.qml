import QtQuick
import QtQuick.Layouts
import Zorvik.Lobby
import Zorvik.Ui

// The form of one identity document. Going back to the overview forgets the picked pictures, so the way to the
// other forms is here too, and so is the button that needs two of them.
ColumnLayout {
    id: root

    required property KycTab kyc
    required property KycDocument document
    readonly property bool picked: document.fileName.text !== ""

    spacing: Theme.gap

    RowLayout {
        spacing: 0

        Repeater {
            model: [root.kyc.pan, ...root.kyc.addressProofs]

            ZTab {
                required property KycDocument modelData
                Layout.fillWidth: true
                horizontalPadding: 8
                control: modelData.chooser
                text: modelData.title
                selected: modelData.selection.active
                          && (modelData === root.kyc.pan || root.kyc.KYCDropDownBase.active)
            }
        }
    }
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
        ZButton { control: root.kyc.KycSubmitBtn; text: "Submit PAN and proof"; kind: "secondary" }
        ZButton { Layout.preferredWidth: 140; control: root.document.save; text: "Save" }
    }
}
