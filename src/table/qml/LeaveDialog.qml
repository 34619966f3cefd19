import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

// A question about leaving the table, with what was won or lost there.
ZDialog {
    id: root

    required property LabelControl result
    required property ButtonControl yes
    required property ButtonControl no
    property alias question: message.text
    property LabelControl note
    property alias yesText: yesButton.text
    property alias noText: noButton.text

    closeButton: false

    ZLabel { id: message; Layout.fillWidth: true; wrap: true; muted: true }
    ZLabel { Layout.fillWidth: true; visible: root.note !== null; text: root.note ? root.note.text : ""; wrap: true; strong: true }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 48
        radius: Theme.radius
        color: Theme.sunken

        ZLabel {
            anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            text: "At this table"
            size: Theme.caption
            muted: true
        }
        ZLabel {
            anchors.centerIn: parent
            control: root.result
            size: Theme.subtitle
            strong: true
            color: text.startsWith("Win") ? Theme.success : text.includes("-") ? Theme.danger : Theme.textMuted
        }
    }
    RowLayout {
        spacing: Theme.gap

        ZButton { id: noButton; Layout.fillWidth: true; Layout.preferredWidth: 1; control: root.no; kind: "secondary" }
        ZButton { id: yesButton; Layout.fillWidth: true; Layout.preferredWidth: 1; control: root.yes }
    }
}
