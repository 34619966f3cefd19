import QtQuick
import Zorvik.Ui
import Zorvik.Social

// Decline and Answer, Cancel, or End: whichever the call offers now.
Row {
    id: root

    required property CallController calls
    property real size: 68
    property bool captions: true

    component Key: Column {
        id: key

        required property ButtonControl control
        required property string text
        property bool accepts: false

        visible: control.active
        spacing: 8

        ZIconButton {
            width: root.size
            height: root.size
            size: root.size * 0.34
            control: key.control
            kind: key.accepts ? "success" : "danger"
            iconName: key.accepts ? "phone-filled" : "hang-up"
            text: key.text
        }
        ZLabel { anchors.horizontalCenter: parent.horizontalCenter; visible: root.captions; text: key.text }
    }

    Key { control: root.calls.ring.DeclineBtn; text: "Decline" }
    Key { control: root.calls.ring.AnswerBtn; text: "Answer"; accepts: true }
    Key { control: root.calls.ring.CancellBtn; text: "Cancel" }
    Key { control: root.calls.inCall.EndBtn; text: "End"; visible: control.active && root.calls.CallModeWindows.active }
}
