import QtQuick
import Zorvik.Ui

// One line of news, centred on this item's origin.
Item {
    id: root

    required property LabelControl control
    property bool personal: false
    /// What it covers on its parent, while it is shown.
    readonly property rect area: visible ? Qt.rect(x - pill.width / 2, y - pill.height / 2, pill.width, pill.height)
                                         : Qt.rect(0, 0, 0, 0)

    visible: control.active

    Rectangle {
        id: pill

        readonly property bool notice: true

        anchors.centerIn: parent
        width: line.width + 28
        height: 30
        radius: height / 2
        // Opaque: it is drawn over the chat bubbles, and the news must stay readable.
        color: root.personal ? Theme.gold : "#06110d"

        ZLabel {
            id: line

            anchors.centerIn: parent
            width: Math.min(Math.ceil(implicitWidth), 380)
            control: root.control
            text: root.control.text.replace(/\s+/g, " ").trim()
            color: root.personal ? Theme.textOnGold : Theme.text
            strong: true
        }
    }
}
