import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

// A whole screen: felt, a bar with a back button (which Escape presses too), the title and `actions`, and below it
// an area that holds the children.
ZPanel {
    id: root

    default property alias content: area.data
    property alias actions: bar.data
    property string title
    property ButtonControl back
    property bool hasBack: back !== null
    property real margin: Theme.gap

    signal backed()

    anchors.fill: parent

    data: [
        ZBackdrop {},
        ZBack {
            visible: root.hasBack
            onTriggered: backButton.clicked()
        },
        Rectangle {
            id: header

            width: parent.width
            height: 56
            color: "#d906110d"

            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }

            RowLayout {
                id: bar

                anchors.fill: parent
                anchors.leftMargin: root.hasBack ? 4 : 16
                anchors.rightMargin: Theme.gap
                spacing: Theme.gapSmall

                ZIconButton {
                    id: backButton

                    objectName: root.back ? root.back.objectName : "back"
                    visible: root.hasBack
                    kind: "ghost"
                    iconName: "back"
                    text: "Back"
                    onClicked: {
                        root.backed()
                        if (root.back)
                            root.back.click()
                    }
                }
                ZLabel { id: titleLabel; Layout.fillWidth: true; text: root.title; size: Theme.title; strong: true }
            }
            // Over the title, between the back button and the actions.
            ZNoticeBand { x: bar.x + titleLabel.x; width: titleLabel.width; height: header.height }
        },
        Item {
            id: area

            anchors.fill: parent
            anchors.margins: root.margin
            anchors.topMargin: header.height + root.margin
        }
    ]
}
