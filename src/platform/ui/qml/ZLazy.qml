import QtQuick
import Zorvik.Ui

// A page that exists only while its control is active, which keeps start-up quick and hidden pages free:
//     ZLazy { control: screen.Help; sourceComponent: HelpPage { } }
Loader {
    property PanelControl control

    anchors.fill: parent
    objectName: control ? control.objectName : ""
    active: control ? control.active : false
    visible: active
}
