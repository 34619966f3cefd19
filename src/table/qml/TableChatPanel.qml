import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zorvik.Ui

// Quick phrases and a line to type. It leaves the action bar free.
ZCard {
    id: root

    required property var chat

    accent: true

    ZBlocker {}
    ZBack { onTriggered: root.chat.ChatButton.click() }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        GridView {
            id: grid

            Layout.fillWidth: true
            Layout.fillHeight: true
            cellWidth: width / 2
            cellHeight: 48
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.chat.phrases
            T.ScrollBar.vertical: ZScrollBar {}

            delegate: ZButton {
                required property string modelData

                width: grid.cellWidth - 5
                height: 44
                kind: "secondary"
                size: Theme.body - 1
                text: modelData
                onClicked: root.chat.SendMessageEvent(modelData)
            }
        }
        RowLayout {
            ZInput {
                Layout.fillWidth: true
                control: root.chat.inputChat
                placeholderText: "Say something"
                maximumLength: 100
                // The last line is still here, to be sent again or typed over.
                Component.onCompleted: {
                    forceActiveFocus()
                    selectAll()
                }
            }
            ZIconButton { control: root.chat.SendChat; kind: "primary"; iconName: "send"; text: "Send" }
        }
    }
}
