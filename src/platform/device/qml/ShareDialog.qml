import QtQuick
import QtQuick.Layouts
import Zorvik.Device
import Zorvik.Ui

ZDialog {
    id: root

    required property ShareSheet sheet

    title: sheet.title
    iconName: "share"
    cardWidth: 440
    dismiss: sheet.closeShare

    ZLabel { Layout.fillWidth: true; text: root.sheet.explanation; muted: true; wrap: true }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: shared.height + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.sunken
        border.width: 1
        border.color: Theme.line

        ZLabel {
            id: shared

            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            control: root.sheet.sharedText
            wrap: true
            maximumLineCount: 8
        }
    }
    ZButton { Layout.fillWidth: true; control: root.sheet.copyShared; text: "Copy"; iconName: "copy"; focus: true }
}
