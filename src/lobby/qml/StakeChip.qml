import QtQuick
import Zorvik.Ui

// A gaming chip with a label's first line as its value and the second below it.
Rectangle {
    id: root

    property LabelControl control
    readonly property var lines: control ? control.text.split("\n") : []

    objectName: control ? control.objectName : ""
    implicitWidth: 68
    implicitHeight: width
    radius: width / 2
    border.width: 1
    border.color: Qt.lighter(color, 1.5)

    Repeater {
        model: 8

        Item {
            required property int index

            anchors.fill: parent
            rotation: 45 * index + 22.5

            Rectangle {
                x: (parent.width - width) / 2
                y: 1
                width: root.width * 0.16
                height: root.width * 0.1
                radius: 1.5
                antialiasing: true
                color: Theme.text
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: root.width * 0.13
        radius: width / 2
        color: Qt.darker(root.color, 1.9)
        border.width: 1.5
        border.color: Theme.goldLight

        Column {
            anchors.centerIn: parent
            width: parent.width - 8
            spacing: -3

            ZLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.lines[0] ?? ""
                size: Theme.subtitle
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                strong: true
            }
            ZLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.lines[1] ?? ""
                size: 11
                color: Theme.goldLight
            }
        }
    }
}
