import QtQuick
import QtWebEngine
import Zorvik.Wallet

// The browser behind a WebViewControl, and the only file that imports the web engine. Its profile is off the
// record: no cache or cookie of a payment reaches the disk.
WebEngineView {
    id: root

    required property WebViewControl control
    readonly property bool takesTabKey: true
    property bool ready: false
    // A navigation that was refused or overtaken; the page before it stays.
    readonly property int aborted: -3

    objectName: control.objectName
    url: control.address
    settings.javascriptCanOpenWindows: true
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    // Lets the page's messages reach onNavigationRequested, which refuses every scheme but the web's.
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

    onNavigationRequested: request => {
        const target = request.url.toString()
        // The answer may close the page, which must not happen inside the engine's own call.
        if (!control.allows(target)) {
            request.reject()
            Qt.callLater(control.receive, target)
        }
    }
    onNewWindowRequested: request => url = request.requestedUrl
    onWindowCloseRequested: Qt.callLater(control.closeRequested)
    onRenderProcessTerminated: Qt.callLater(control.pageFailed)
    onContextMenuRequested: request => request.accepted = true
    onZoomFactorChanged: if (!control.zoomEnabled) zoomFactor = 1
    onLoadingChanged: load => {
        const address = load.url.toString()
        ready = load.status !== WebEngineView.LoadStartedStatus
        if (load.status === WebEngineView.LoadSucceededStatus
                || load.errorDomain === WebEngineView.HttpStatusCodeDomain)
            Qt.callLater(control.pageFinished, address)
        else if (load.status === WebEngineView.LoadFailedStatus && load.errorCode !== aborted)
            Qt.callLater(control.pageFailed)
    }

    Connections {
        target: root.control

        function onGoBackRequested() { root.goBack() }
        function onGoForwardRequested() { root.goForward() }
        function onReloadRequested() { root.reload() }
    }
}
