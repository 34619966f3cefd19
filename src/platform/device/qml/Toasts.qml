import QtQuick
import Zorvik.Device
import Zorvik.Ui

Column {
    id: root

    required property Notices notices

    // Over a title, or the figures of the lobby and the table: never over a control.
    readonly property rect place: NoticeBands.place(parent, NoticeBands.band, NoticeBands.band
                                                    ? NoticeBands.band.width + NoticeBands.band.x : 0, parent.width)

    x: place.x
    y: place.y
    width: place.width
    spacing: Theme.gapSmall

    Repeater {
        model: root.notices.toasts

        Rectangle {
            id: pill

            required property string modelData
            readonly property bool notice: true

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
                width: Math.min(Math.ceil(measure.implicitWidth) + 1, root.width - 40, 520)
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
