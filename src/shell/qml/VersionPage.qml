import QtQuick
import QtQuick.Layouts
import Zorvik.Shell
import Zorvik.Ui

SheetPage {
    id: root

    required property AppManager hub
    readonly property APKDownloader downloader: hub.downloader
    readonly property string stateLine: downloader.VersionInfoText.text
    readonly property bool complete: downloader.VersionColor >= 0.99

    title: "Update required"
    iconName: "download"

    Paragraph { text: "This version of Zorvik can no longer join the tables. Update it to keep playing."; muted: true }
    ColumnLayout {
        visible: root.stateLine !== ""
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gap

            Paragraph {
                control: root.downloader.VersionInfoText
                maximumLineCount: 3
                color: root.stateLine.includes("Error") ? Theme.danger : Theme.text
            }
            ZLabel { control: root.downloader.VersionTextDebug; color: Theme.gold; strong: true }
        }
        ZProgress { Layout.fillWidth: true; value: root.downloader.VersionColor }
    }
    RowLayout {
        spacing: Theme.gap

        WideButton { control: root.downloader.StartUpdateButton; kind: root.complete ? "secondary" : "primary"; text: "Download" }
        WideButton { control: root.downloader.InstallButton; kind: root.complete ? "primary" : "secondary"; text: "Install" }
    }
    WideButton { control: root.hub.VIEW_CONTROLLER.UpdateInBrowser; kind: "ghost"; iconName: "globe"; text: "Get it in the browser" }
}
