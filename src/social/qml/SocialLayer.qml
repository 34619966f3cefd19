import QtQuick
import Zorvik.Social

// What the social network puts over a scene: its screens while they are open, and above them any call.
// Both are loaded by name, so that neither costs anything at start-up.
Item {
    id: root

    required property Social social
    readonly property bool open: social.navigator.open
    readonly property bool calling: social.calls.IncomingWindows.active || social.calls.CallModeWindows.active

    onOpenChanged: screens.setSource(open ? "SocialView.qml" : "", open ? {social: social} : {})
    onCallingChanged: call.setSource(calling ? "CallWindows.qml" : "", calling ? {calls: social.calls} : {})

    Loader { id: screens; anchors.fill: parent }
    Loader { id: call; anchors.fill: parent }
}
