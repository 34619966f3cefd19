import QtQuick
import QtQuick.Layouts
import Zorvik.Device
import Zorvik.Ui

// Slides in at the top. Clicks pass through it, so it is never in the way of a turn.
Item {
    id: root

    required property Notices notices

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width - 24, 400)
        height: row.implicitHeight + 24
        radius: Theme.radiusLarge
        color: Theme.text
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.notices.notificationTitle.text + ": " + root.notices.notificationText.text

        NumberAnimation on y { from: -60; to: 10; duration: Theme.calm; easing.type: Easing.OutCubic }

        RowLayout {
            id: row

            x: 14
            y: 12
            width: parent.width - 28
            spacing: Theme.gap

            Rectangle {
                implicitWidth: 38
                implicitHeight: 38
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
