import QtQuick
import Zorvik.Device
import Zorvik.Ui

Column {
    id: root

    required property Notices notices

    // At the top, between the back button and the corner switches: over a title, never over the form's own
    // buttons, which sit low where the thumb is.
    width: parent.width
    y: 6
    spacing: Theme.gapSmall

    Repeater {
        model: root.notices.toasts

        Rectangle {
            id: pill

            required property string modelData

            x: (root.width - width) / 2
            width: message.width + 40
            height: message.height + 22
            radius: 20
            color: Theme.text
            border.width: 1
            border.color: Theme.night

            ZLabel {
                id: message

                objectName: "toast"
                anchors.centerIn: parent
                width: Math.min(Math.ceil(measure.implicitWidth) + 1, root.width - 2 * 100 - 40, 520)
                text: pill.modelData
                color: Theme.night
                wrap: true
                maximumLineCount: 4
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.AlertMessage
            }
            ZLabel { id: measure; visible: false; text: pill.modelData }
        }
    }
}
