import QtQuick
import Zorvik.Ui

// A small pill of text: a count, a state, a tag.
Rectangle {
    id: root

    property LabelControl control
    property string text: control ? control.text : ""
    property string iconName
    property color ink: Theme.text

    objectName: control ? control.objectName : ""
    visible: !control || control.active
    implicitWidth: Math.max(implicitHeight, row.implicitWidth + 14)
    implicitHeight: 22
    radius: height / 2
    color: Theme.dangerFill

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        ZIcon { visible: root.iconName !== ""; name: root.iconName; color: root.ink; size: 15 }
        ZLabel { text: root.text; color: root.ink; size: Theme.caption; strong: true }
    }
}
