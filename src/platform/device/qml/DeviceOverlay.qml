import QtQuick
import Zorvik.Device
import Zorvik.Ui

// What a phone's system would draw over the application. It lies above everything else on the stage.
Item {
    id: root

    required property DesktopDevice device

    anchors.fill: parent

    ZLazy { control: root.device.numberHint; sourceComponent: NumberHint { device: root.device } }
    ZLazy { control: root.device.calendar.dateDialog; sourceComponent: DateDialog { picker: root.device.calendar } }
    ZLazy { control: root.device.media.fileDialog; sourceComponent: FileBrowser { picker: root.device.media } }
    ZLazy {
        // By address, so that Qt Multimedia is not loaded before a camera is asked for.
        control: root.device.media.cameraDialog
        onActiveChanged: if (active) setSource("CameraDialog.qml", { picker: root.device.media })
    }
    ZLazy { control: root.device.sheet.shareDialog; sourceComponent: ShareDialog { sheet: root.device.sheet } }
    ZLazy {
        control: root.device.notices.notification
        sourceComponent: NotificationBanner { notices: root.device.notices }
    }
    Toasts { notices: root.device.notices }
}
