import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

// The logo on felt, and a sheet that holds the children as a column: below it in portrait, beside it in landscape.
Item {
    id: root

    default property alias content: column.data
    property alias corner: corner.data
    property string title
    property string iconName
    property ButtonControl back
    // Has the keyboard when the page opens.
    property Item firstField: root
    readonly property bool wide: width > height

    Component.onCompleted: {
        fader.fadeIn()
        firstField.forceActiveFocus()
    }

    data: [
        ZBackdrop {},
        ZBack { visible: root.back !== null; onTriggered: root.back.click() },
        Hero { width: root.wide ? sheet.x : root.width; height: root.wide ? root.height : sheet.y },
        ZIconButton { x: 8; y: 8; control: root.back; visible: root.back !== null; iconName: "back"; text: "Back" },
        Row { id: corner; x: root.width - width - 6; y: 6 },
        // Between the back button and the corner's two switches; the corner's slider is unseen until pointed at.
        ZNoticeBand { x: 60; width: root.width - 60 - 2 * Theme.touch - 18; height: 56 },
        ZCard {
            id: sheet

            readonly property real needed: column.implicitHeight + 52

            x: root.wide ? root.width - width - 40 : -1
            y: root.wide ? (root.height - needed) / 2 : root.height - needed
            width: root.wide ? 400 : root.width + 2
            // In portrait the lower corners lie outside the screen.
            height: root.wide ? needed : needed + radius
            radius: 26
            accent: true

            Fader {
                id: fader

                opacity: 0
                duration: 0.25

                ColumnLayout {
                    id: column

                    x: 24
                    y: 26
                    width: sheet.width - 48
                    spacing: Theme.gap

                    RowLayout {
                        visible: root.title !== ""
                        spacing: Theme.gap

                        ZIcon { visible: name !== ""; name: root.iconName; color: Theme.gold; size: 28 }
                        ZLabel { Layout.fillWidth: true; text: root.title; size: Theme.title + 3; strong: true }
                    }
                }
            }
        }
    ]
}
