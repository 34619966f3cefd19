import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

// A card over a dimmed screen; its children form a column and use Layout.*. With `dismiss` (or `closable` and
// `onClosed`) it has a close button, which Escape presses too.
ZPanel {
    id: root

    default property alias content: column.data
    property string title
    property string iconName
    property color iconColor: Theme.gold
    property ButtonControl dismiss
    property bool closable: dismiss !== null
    property bool closeButton: closable
    property real cardWidth: 380
    property Item formerFocus

    signal closed()

    function close() {
        closed()
        if (dismiss)
            dismiss.click()
    }

    function appear() {
        entrance.restart()
        if (card.activeFocus)
            return
        formerFocus = Window.activeFocusItem
        card.forceActiveFocus()
        // So that Enter answers at once: unless a child asks for the keyboard, its first control takes it.
        if (Window.activeFocusItem !== card)
            return
        const first = card.nextItemInFocusChain(true)
        for (let each = first; each; each = each.parent) {
            if (each === card)
                return first.forceActiveFocus()
        }
    }

    function giveFocusBack() {
        if (card.activeFocus && formerFocus && formerFocus.visible)
            formerFocus.forceActiveFocus(Qt.TabFocusReason)
    }

    anchors.fill: parent
    onVisibleChanged: visible ? appear() : giveFocusBack()
    Component.onCompleted: if (visible) appear()
    Component.onDestruction: giveFocusBack()

    data: [
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim

            ZBlocker {}
            ZBack { onTriggered: if (root.closable) root.close() }
        },
        FocusScope {
            id: card

            anchors.centerIn: parent
            width: Math.min(root.cardWidth, root.width - 32)
            height: frame.implicitHeight + 2 * Theme.gapLarge
            Accessible.role: Accessible.Dialog
            Accessible.name: root.title

            NumberAnimation on scale {
                id: entrance

                running: false
                from: 0.94
                to: 1
                duration: Theme.quick
                easing.type: Easing.OutCubic
            }

            ZCard { anchors.fill: parent; accent: true }

            ColumnLayout {
                id: frame

                x: Theme.gapLarge
                y: Theme.gapLarge
                width: parent.width - 2 * Theme.gapLarge
                spacing: Theme.gap + 2

                RowLayout {
                    Layout.rightMargin: root.closeButton ? 32 : 0
                    visible: root.title !== ""
                    spacing: 10

                    ZIcon { visible: root.iconName !== ""; name: root.iconName; color: root.iconColor; size: 26 }
                    ZLabel { Layout.fillWidth: true; text: root.title; size: Theme.title; strong: true; wrap: true }
                }
                ColumnLayout {
                    id: column

                    Layout.fillWidth: true
                    spacing: Theme.gap
                }
            }

            ZIconButton {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                objectName: root.dismiss ? root.dismiss.objectName : "close"
                visible: root.closeButton
                kind: "ghost"
                iconName: "close"
                text: "Close"
                onClicked: root.close()
            }
        }
    ]
}
