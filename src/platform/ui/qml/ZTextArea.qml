import QtQuick
import QtQuick.Templates as T
import Zorvik.Ui

// A text field of several lines, which scrolls.
Rectangle {
    id: root

    property InputControl control
    property alias placeholderText: hint.text
    readonly property alias editor: area

    implicitWidth: 220
    implicitHeight: 110
    visible: !control || control.active
    radius: Theme.radius
    color: Theme.sunken
    border.width: 1
    border.color: area.activeFocus ? Theme.gold : Theme.line

    Flickable {
        anchors.fill: parent
        anchors.margins: 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.TextArea.flickable: T.TextArea {
            id: area

            objectName: root.control ? root.control.objectName : ""
            readOnly: root.control ? !root.control.interactable : false
            text: root.control ? root.control.text : ""
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            padding: 12
            color: Theme.text
            selectionColor: Theme.gold
            selectedTextColor: Theme.textOnGold
            selectByMouse: true
            font.family: Theme.font
            font.pixelSize: Theme.body + 1
            font.hintingPreference: Font.PreferNoHinting
            Accessible.name: hint.text
            onTextChanged: if (root.control && activeFocus) root.control.edit(text)
            onActiveFocusChanged: if (root.control) root.control.setFocused(activeFocus)
            onVisibleChanged: if (!visible) focus = false
        }
    }
    ZLabel {
        id: hint

        x: 14
        y: 14
        width: root.width - 28
        visible: area.length === 0
        size: Theme.body + 1
        color: "#82968c"
    }
}
