import QtQuick
import QtQuick.Layouts
import Zorvik.Device
import Zorvik.Ui

// Slides in at the top, where no control is. Clicks pass through it, so it is never in the way of a turn.
Item {
    id: root

    required property Notices notices
    readonly property rect place: NoticeBands.place(root, NoticeBands.band, NoticeBands.band
                                                    ? NoticeBands.band.width + NoticeBands.band.x : 0, width)

    Rectangle {
        readonly property bool notice: true

        x: root.place.x + (root.place.width - width) / 2
        width: Math.max(Math.min(root.place.width, 400), 180)
        height: row.implicitHeight + 16
        radius: Theme.radiusLarge
        color: Theme.text
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.notices.notificationTitle.text + ": " + root.notices.notificationText.text

        NumberAnimation on y { from: -60; to: root.place.y - 2; duration: Theme.calm; easing.type: Easing.OutCubic }

        RowLayout {
            id: row

            x: 12
            y: 8
            width: parent.width - 24
            spacing: Theme.gap

            Rectangle {
                implicitWidth: 32
                implicitHeight: 32
                radius: 11
                color: Theme.felt

                ZIcon { anchors.centerIn: parent; name: "chat" }
            }
            ColumnLayout {
                spacing: 1

                ZLabel {
                    Layout.fillWidth: true
                    control: root.notices.notificationTitle
                    color: Theme.felt
                    size: Theme.caption
                    strong: true
                }
                ZLabel {
                    Layout.fillWidth: true
                    control: root.notices.notificationText
                    color: Theme.night
                    wrap: true
                    maximumLineCount: 2
                }
            }
        }
    }
}
