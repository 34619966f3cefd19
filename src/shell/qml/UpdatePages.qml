import QtQuick
import QtQuick.Layouts
import Zorvik.Shell
import Zorvik.Ui

// The update offered after a sign-in, and its download.
Item {
    id: root

    required property ApplicationUpdatePopup popup

    anchors.fill: parent

    ZLazy {
        control: root.popup.UpdateObject

        sourceComponent: SheetPage {
            title: "Update available"
            iconName: "download"

            Paragraph { control: root.popup.txtMessage; muted: true }
            RowLayout {
                Layout.topMargin: Theme.gapSmall
                spacing: Theme.gap

                WideButton { control: root.popup.objLater; kind: "secondary"; text: "Later" }
                WideButton { control: root.popup.DownloadButton; text: "Download" }
            }
        }
    }
    ZLazy {
        control: root.popup.downloadProgression

        sourceComponent: SheetPage {
            title: "Downloading"
            iconName: "download"

            ZProgress { Layout.fillWidth: true; Layout.topMargin: Theme.gap; value: root.popup.downloadProgression.downloadSlider }
            ZLabel {
                Layout.alignment: Qt.AlignHCenter
                control: root.popup.downloadProgression.downloadText
                size: Theme.subtitle
                color: Theme.gold
                strong: true
            }
        }
    }
}
