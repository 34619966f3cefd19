import QtQuick
import Zorvik.Ui

// Its children are shown while the control is active.
Item {
    property PanelControl control

    objectName: control ? control.objectName : ""
    visible: !control || control.active
}
