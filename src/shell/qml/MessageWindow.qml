import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

// A text with one button, or with two when it has an `accept`. Escape presses `dismiss`.
ZDialog {
    id: root

    property LabelControl label
    property string message: label ? label.text : ""
    property ButtonControl accept
    property string acceptText: "Yes"
    property string acceptKind: "primary"
    property string dismissText: accept ? "No" : "OK"

    closeButton: false

    Paragraph {
        objectName: root.label ? root.label.objectName : ""
        text: root.message
        size: Theme.body + 1
        maximumLineCount: 10
        horizontalAlignment: root.title ? Text.AlignLeft : Text.AlignHCenter
    }
    RowLayout {
        Layout.topMargin: Theme.gapSmall
        spacing: Theme.gap

        // Enter never confirms by accident: the harmless button has the keyboard.
        WideButton { control: root.dismiss; kind: root.accept ? "secondary" : "primary"; text: root.dismissText; focus: true }
        WideButton { control: root.accept; visible: root.accept !== null; kind: root.acceptKind; text: root.acceptText }
    }
}
