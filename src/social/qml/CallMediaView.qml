import QtQuick
import QtWebEngine
import Zorvik.Social

// The page that carries a call's sound and pictures, on the web engine's real-time media. Loaded only
// during a call, so nothing of the engine starts before one; its profile keeps nothing on the disk.
WebEngineView {
    id: root

    required property CallMedia control
    readonly property url page: Qt.resolvedUrl("CallPage.html")

    url: page
    backgroundColor: "transparent"
    profile: WebEngineProfile { offTheRecord: true }
    settings.playbackRequiresUserGesture: false
    settings.javascriptCanOpenWindows: false
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.showScrollBars: false

    onFeaturePermissionRequested: (origin, feature) => {
        const microphone = feature === WebEngineView.MediaAudioCapture || feature === WebEngineView.MediaAudioVideoCapture
        const camera = feature === WebEngineView.MediaVideoCapture || feature === WebEngineView.MediaAudioVideoCapture
        const ours = origin.toString().startsWith("qrc:")
        grantFeaturePermission(origin, feature, ours && (microphone || camera) && control.allows(microphone, camera))
    }
    onNavigationRequested: request => {
        if (request.url !== page)
            request.reject()
    }
    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceId) => {
        if (sourceId === page.toString() && message.startsWith("zorvik:"))
            control.receive(message.slice(7))
    }
    onContextMenuRequested: request => request.accepted = true
    onRenderProcessTerminated: control.receive('{"type":"disconnected"}')

    Connections {
        target: root.control

        function onToPage(message) { root.runJavaScript("receive(" + message + ")") }
    }
}
