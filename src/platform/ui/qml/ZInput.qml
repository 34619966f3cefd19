import QtQuick
import QtQuick.Templates as T
import Zorvik.Ui

// A one-line text field. `label` is a caption inside it, above the text. Enter submits.
T.TextField {
    id: root

    property InputControl control
    property string label
    property string iconName
    // Shown before the text, as "+91" or "₹".
    property string prefix
    property color prefixColor: Theme.gold
    property int size: Theme.body + 1

    objectName: control ? control.objectName : ""
    visible: !control || control.active
    readOnly: control ? !control.interactable : false
    // Qt refuses to switch this off on the item that has the focus.
    activeFocusOnTab: !readOnly || activeFocus
    text: control ? control.text : ""
    implicitWidth: 220
    implicitHeight: label ? 54 : Theme.touch
    leftPadding: 14 + (lead.width > 0 ? lead.width + 8 : 0)
    rightPadding: 14
    topPadding: label ? 18 : 0
    verticalAlignment: TextInput.AlignVCenter
    color: readOnly ? Theme.textMuted : Theme.text
    selectionColor: Theme.gold
    selectedTextColor: Theme.textOnGold
    selectByMouse: true
    font.family: Theme.font
    font.pixelSize: size
    font.hintingPreference: Font.PreferNoHinting
    Accessible.name: label || placeholderText

    onTextEdited: {
        if (!control)
            return
        control.edit(text)
        // The screen may have refused or rewritten what was typed.
        if (control && text !== control.text)
            text = Qt.binding(() => control ? control.text : "")
    }
    onAccepted: if (control) control.submit()
    onActiveFocusChanged: if (control) control.setFocused(activeFocus)
    // A hidden field must not go on taking keys.
    onVisibleChanged: if (!visible) focus = false
    Component.onDestruction: if (control) control.setFocused(false)

    background: Rectangle {
        radius: Theme.radius
        color: root.readOnly ? Theme.panel : Theme.sunken
        border.width: 1
        border.color: root.activeFocus && !root.readOnly ? Theme.gold : Theme.line
    }

    Row {
        id: lead

        x: 14
        y: (root.height + root.topPadding - height) / 2
        spacing: 8

        ZIcon { visible: root.iconName !== ""; name: root.iconName; color: Theme.textMuted; size: 20 }
        ZLabel { visible: root.prefix !== ""; text: root.prefix; size: root.size; color: root.prefixColor; strong: true }
    }
    ZLabel {
        x: 14
        y: 6
        width: root.width - 28
        text: root.label
        size: Theme.caption
        color: root.activeFocus && !root.readOnly ? Theme.gold : Theme.textMuted
    }
    ZLabel {
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        anchors.topMargin: root.topPadding
        visible: root.length === 0 && !root.preeditText
        text: root.placeholderText
        size: root.size
        color: "#82968c"
        horizontalAlignment: root.effectiveHorizontalAlignment
        verticalAlignment: Text.AlignVCenter
    }
}
