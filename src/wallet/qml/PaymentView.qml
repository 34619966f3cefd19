import QtQuick
import Zorvik.Wallet
import Zorvik.Ui

ZPage {
    id: root

    required property AddCashOffice office

    title: "Payment"
    back: office.ClosePayment
    margin: 0
    actions: [
        ZIconButton { control: root.office._GoBack; kind: "ghost"; iconName: "chevron-left" },
        ZIconButton { control: root.office._GoForward; kind: "ghost"; iconName: "chevron-right" },
        ZIconButton { control: root.office.RestartPayment; kind: "ghost"; iconName: "refresh" }
    ]

    // Loaded by name, so that nothing imports the web engine before this page opens.
    Loader {
        id: browser

        anchors.fill: parent
        Component.onCompleted: setSource("WebBrowser.qml", { control: root.office._webView })
        onLoaded: item.forceActiveFocus()
    }
    Rectangle {
        anchors.fill: parent
        visible: !browser.item || !browser.item.ready
        color: Theme.panel

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            ZSpinner { anchors.horizontalCenter: parent.horizontalCenter }
            ZLabel { text: "Loading..."; muted: true }
        }
    }
}
