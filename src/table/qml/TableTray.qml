import QtQuick
import Zorvik.Ui

// A bar of buttons that slides up from the lower edge while its control is active.
Item {
    id: root

    required property PanelControl control
    property real hidden: control.active ? 0 : 1

    objectName: control.objectName
    anchors.fill: parent
    visible: control.active || hidden < 1
    enabled: control.active
    transform: Translate { y: root.hidden * (root.height + 12) }

    Behavior on hidden { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }
}
