import QtQuick

// The room that an on-screen keyboard takes at the foot of the screen while `input` has the focus.
Item {
    required property Item input
    // The height that the keyboard's share of the window is a share of.
    required property real targetHeight
    property real keyboardShare: Window.height > 0 ? Qt.inputMethod.keyboardRectangle.height / Window.height : 0

    objectName: "keyboardLift"
    implicitHeight: input.activeFocus ? targetHeight * keyboardShare : 0
}
