import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

// A menu at the foot of a dimmed screen; fill it with SheetActions.
ZPanel {
    id: root

    default property alias actions: column.data
    property string title

    signal dismissed()

    anchors.fill: parent
    data: [
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim

            ZBlocker { onClicked: root.dismissed() }
            ZBack { onTriggered: root.dismissed() }
        },
        ZCard {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            height: column.implicitHeight + 2 * Theme.gap
            accent: true

            ZBlocker {}
            ColumnLayout {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: 2

                RowLayout {
                    ZLabel { Layout.fillWidth: true; Layout.leftMargin: Theme.gap; text: root.title; size: Theme.subtitle; strong: true }
                    ZIconButton { objectName: "closeSheet"; kind: "ghost"; iconName: "close"; text: "Close"; onClicked: root.dismissed() }
                }
            }
        }
    ]
}
