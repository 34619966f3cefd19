import QtQuick
import QtQuick.Layouts
import Zorvik.Lobby
import Zorvik.Ui

RowLayout {
    id: root

    required property AvatarChoice avatar

    spacing: 16

    ColumnLayout {
        Layout.maximumWidth: 164
        spacing: 8

        ZAvatar {
            Layout.alignment: Qt.AlignHCenter
            control: root.avatar.ChangeAvatarImage
            size: 144
            ring: Theme.gold
            ringWidth: 3
        }
        ZLabel {
            Layout.fillWidth: true
            control: root.avatar.AvatarName
            horizontalAlignment: Text.AlignHCenter
            strong: true
        }
        Item { Layout.fillHeight: true }
        ZButton {
            Layout.fillWidth: true
            control: root.avatar.ChangeAvatarCameraButton
            text: "Camera"
            iconName: "camera"
            kind: "secondary"
        }
        ZButton {
            Layout.fillWidth: true
            control: root.avatar.ChangeAvatarGalleryButton
            text: "Gallery"
            iconName: "image"
            kind: "secondary"
        }
        ZButton { Layout.fillWidth: true; control: root.avatar.ChangeAvatarSaveButton; text: "Save" }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Theme.radius
        color: Theme.sunken

        Grid {
            id: grid

            readonly property real cell: Math.min((parent.width - 12) / 6, (parent.height - 12) / 5)

            anchors.centerIn: parent
            columns: 6

            Repeater {
                model: root.avatar.TickObjects

                ZPressable {
                    id: choice

                    required property int index
                    required property PanelControl modelData
                    readonly property bool chosen: !modelData.active

                    objectName: "Avatar" + index
                    width: grid.cell
                    height: grid.cell
                    radius: width / 2
                    text: "Avatar " + (index + 1)
                    onClicked: root.avatar.SetAvatarScreen(index)

                    ZAvatar {
                        anchors.centerIn: parent
                        builtIn: choice.index
                        size: grid.cell - 8
                        ring: choice.chosen ? Theme.gold : choice.hovered ? Theme.goldLine : Theme.line
                        ringWidth: choice.chosen ? 3 : 1.5
                    }
                }
            }
        }
    }
}
