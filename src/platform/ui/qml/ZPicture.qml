import QtQuick
import Zorvik.Ui

// A control's picture, cropped to fill unless `crop` is false.
PictureItem {
    id: root

    property PictureControl control
    readonly property bool empty: !control || control.empty

    objectName: control ? control.objectName : ""
    visible: !control || control.active
    pixelScale: Theme.pixelScale

    Binding {
        target: root
        property: "image"
        when: root.control !== null
        value: root.control ? root.control.image : undefined
        restoreMode: Binding.RestoreNone
    }
}
