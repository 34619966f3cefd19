import QtQuick
import QtQuick.Templates as T
import Zorvik.Ui

// What every button shares: the control, the keyboard, the click sound and the focus ring. It draws nothing else,
// so use it for rows, tiles and buttons with a look of their own. `text` is also the accessible name.
T.AbstractButton {
    id: root

    // A ButtonControl or a ToggleControl.
    property LabelControl control
    property real radius: Theme.radius

    objectName: control ? control.objectName : ""
    visible: !control || control.active
    enabled: !control || control.interactable
    text: control ? control.text : ""
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    onClicked: {
        Theme.tapped()
        if (control)
            control.click()
    }

    HoverHandler { cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        visible: root.visualFocus
        radius: root.radius + 3
        color: "transparent"
        border.width: 2
        border.color: Theme.goldLight
    }
}
