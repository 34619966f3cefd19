import QtQuick
import Zorvik.Social

// Makes a screen's page when it is first opened, and shows it while the screen is in sight:
//     SocialPage { screen: social.inbox; InboxPage { inbox: social.inbox } }
Loader {
    required property SocialScreen screen
    default property Component page
    readonly property bool wanted: screen.active

    anchors.fill: parent
    active: false
    visible: screen.inSight
    sourceComponent: page
    onWantedChanged: if (wanted) active = true
    Component.onCompleted: if (wanted) active = true
}
