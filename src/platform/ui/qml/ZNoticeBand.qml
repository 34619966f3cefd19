import QtQuick
import Zorvik.Ui

// A part of its screen with no control under it, where toasts and banners may lie while it is shown.
Item {
    id: root

    function follow() {
        if (visible)
            NoticeBands.add(root)
        else
            NoticeBands.remove(root)
    }

    onVisibleChanged: follow()
    Component.onCompleted: follow()
    Component.onDestruction: NoticeBands.remove(root)
}
