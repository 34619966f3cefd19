import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zorvik.Device
import Zorvik.Ui

// The gallery and file dialog: a folder as tiles, under a field that takes any path.
ZDialog {
    id: root

    required property MediaPicker picker

    title: picker.title
    iconName: picker.video ? "video" : "image"
    cardWidth: 640
    dismiss: picker.cancelPick

    RowLayout {
        ZIconButton { control: root.picker.parentFolder; iconName: "chevron-up"; text: "Parent folder" }
        ZInput { Layout.fillWidth: true; control: root.picker.filePath; placeholderText: "Folder or file"; size: Theme.body; focus: true }
    }
    ZLabel { control: root.picker.fileProblem; visible: text !== ""; color: Theme.danger }
    GridView {
        id: tiles

        Layout.fillWidth: true
        implicitHeight: Math.min(root.height - 220, 400)
        cellWidth: Math.floor(width / Math.max(1, Math.floor(width / 110)))
        cellHeight: 108
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.picker.entries
        T.ScrollBar.vertical: ZScrollBar {}

        delegate: ZPressable {
            id: tile

            required property var modelData

            objectName: "file " + modelData.name
            width: tiles.cellWidth
            height: tiles.cellHeight
            text: modelData.name
            // Later, because opening a folder destroys this tile.
            onClicked: Qt.callLater(root.picker.open, modelData.path)

            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                anchors.bottomMargin: 26
                radius: 8
                color: Theme.raised
                border.width: 1
                border.color: tile.hovered ? Theme.gold : Theme.line

                ZIcon { anchors.centerIn: parent; name: tile.modelData.icon; color: Theme.gold; size: 34 }
                Image {
                    anchors.fill: parent
                    anchors.margins: 3
                    source: tile.modelData.preview
                    sourceSize: Qt.size(220, 160)
                    fillMode: Image.PreserveAspectCrop
                    autoTransform: true
                    asynchronous: true
                    cache: false
                }
            }
            ZLabel {
                x: 4
                y: parent.height - 23
                width: parent.width - 8
                text: tile.text
                size: Theme.caption
                elide: Text.ElideMiddle
                horizontalAlignment: Text.AlignHCenter
            }
        }

        ZEmptyState {
            parent: tiles
            anchors.centerIn: parent
            visible: tiles.count === 0
            iconName: "folder"
            title: "Nothing to choose here"
            text: "Go up a folder, or type a path and press Enter."
        }
    }
}
