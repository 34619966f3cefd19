import QtQuick
import QtQuick.Layouts
import Zorvik.Ui
import Zorvik.Social

// The ring window and the in-call window. Upright they fill the screen. Over the lobby or a table they are a
// banner that blocks nothing else, because a call must not cost a player their turn.
Item {
    id: root

    required property CallController calls
    readonly property bool ringing: calls.IncomingWindows.active
    readonly property bool upright: height > width
    readonly property LabelControl name: ringing ? calls.ring.UserNameLabel : calls.inCall.USerNameText
    readonly property bool over: calls.Farewell.text !== ""
    readonly property string status: over ? calls.Farewell.text
                                     : ringing ? (calls.ring.CancellBtn.active ? "Ringing…" : "Incoming call")
                                     : calls.inCall.CallIsActive ? calls.inCall.Timer.text : "Connecting…"
    readonly property LabelControl notice: calls.inCall.media.MediaNotice
    // Where the layout shown now wants the call's pictures; none for an audio call.
    property Item mediaSlot: null
    readonly property bool typing: Window.activeFocusItem instanceof TextInput || Window.activeFocusItem instanceof TextEdit
    // The call took the keyboard from a text field, so the next keys are still meant for that.
    property bool interrupted: false

    objectName: ringing ? "IncomingWindows" : "CallModeWindows"
    Component.onCompleted: {
        interrupted = upright && typing
        if (upright)
            forceActiveFocus()
    }

    Shortcut {
        sequence: "A"
        enabled: root.calls.ring.AnswerBtn.active && !root.typing && !root.interrupted
        onActivated: root.calls.ring.AnswerBtn.click()
    }

    Loader {
        anchors.fill: parent
        sourceComponent: root.upright ? screen : banner
    }

    // The call's pictures live as long as its media, through turns of the screen; an audio call's are
    // not seen.
    Item { id: unseen; visible: false; width: 1; height: 1 }
    Loader {
        id: mediaPage

        readonly property CallMedia control: root.calls.inCall.media

        function follow() {
            if (control.active)
                setSource("CallMediaView.qml", { inCall: root.calls.inCall })
            else
                source = ""
        }

        parent: root.mediaSlot && root.calls.inCall.MyImage.active ? root.mediaSlot : unseen
        anchors.fill: parent
        Component.onCompleted: follow()

        Connections {
            target: mediaPage.control

            function onActiveChanged() { mediaPage.follow() }
        }
    }

    Component {
        id: screen

        Item {
            ZBackdrop {}
            Rectangle { anchors.fill: parent; color: "#9006110d" }
            // Under the labels and buttons, over the backdrop: the media view draws the other party's picture
            // across it and our own in the corner, and is clear where it has none.
            Item {
                objectName: "UserImage"
                anchors.fill: parent
                Component.onCompleted: root.mediaSlot = this
                Component.onDestruction: if (root.mediaSlot === this) root.mediaSlot = null
            }
            // Keeps the name, the timer and the buttons readable over any picture.
            Rectangle {
                anchors.fill: parent
                visible: root.calls.inCall.UserImage.active
                gradient: Gradient {
                    GradientStop { position: 0; color: "#c006110d" }
                    GradientStop { position: 0.3; color: "#0006110d" }
                    GradientStop { position: 0.45; color: "#0006110d" }
                    GradientStop { position: 0.62; color: "#a006110d" }
                    GradientStop { position: 1; color: "#e006110d" }
                }
            }
            ZBack {}

            Rectangle {
                // Where the media view draws our own picture: in the clear band between the title and the name.
                anchors { right: parent.right; rightMargin: 16 }
                y: Math.round(parent.height * 0.3)
                width: 84
                height: 112
                // Until our own picture is drawn over it.
                visible: root.calls.inCall.MyImage.active && !root.calls.inCall.media.capturing
                radius: Theme.radius
                color: Theme.sunken
                border.color: Theme.line

                ZIcon { anchors.centerIn: parent; name: "video"; color: Theme.textMuted; size: 26 }
            }

            ColumnLayout {
                anchors { fill: parent; margins: 28; topMargin: 72; bottomMargin: 56 }
                spacing: 8

                ZLabel { Layout.alignment: Qt.AlignHCenter; control: root.calls.ring.TitleLabel; size: Theme.subtitle; color: Theme.gold; strong: true }

                Item {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 32
                    Layout.bottomMargin: 12
                    implicitWidth: 200
                    implicitHeight: 200
                    opacity: root.calls.inCall.UserImage.active ? 0 : 1

                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: Theme.goldWash

                        SequentialAnimation on scale {
                            running: root.ringing && !root.over
                            loops: Animation.Infinite

                            NumberAnimation { from: 1; to: 0.84; duration: 700; easing.type: Easing.InOutSine }
                            NumberAnimation { from: 0.84; to: 1; duration: 700; easing.type: Easing.InOutSine }
                        }
                    }
                    SocialAvatar { anchors.centerIn: parent; avatar: root.calls.ring.AvatarController; size: 152; ring: Theme.gold }
                }

                ZLabel { Layout.fillWidth: true; control: root.name; size: Theme.headline; strong: true; maximumLineCount: 1; horizontalAlignment: Text.AlignHCenter }
                ZLabel { Layout.alignment: Qt.AlignHCenter; text: root.status; size: Theme.subtitle; muted: true }
                // What is missing or refused, on as many lines as the window's width needs.
                Rectangle {
                    objectName: "MediaNotice"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.gap
                    Layout.preferredWidth: Math.min(parent.width - 2 * Theme.gap, noticeText.implicitWidth + 49)
                    Layout.preferredHeight: Math.max(34, noticeText.height + 16)
                    radius: 17
                    visible: root.notice.text !== ""
                    color: Theme.panel

                    ZIcon {
                        id: noticeIcon

                        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                        name: "sound-off"
                        color: Theme.text
                        size: 15
                    }
                    ZLabel {
                        id: noticeText

                        anchors {
                            left: noticeIcon.right; leftMargin: 6; right: parent.right; rightMargin: 14
                            verticalCenter: parent.verticalCenter
                        }
                        text: root.notice.text
                        size: Theme.caption
                        strong: true
                        wrap: true
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
                Item { Layout.fillHeight: true }
                CallButtons { Layout.alignment: Qt.AlignHCenter; calls: root.calls; spacing: 96 }
            }
        }
    }

    Component {
        id: banner

        Item {
            ZCard {
                readonly property bool notice: true
                readonly property rect place: NoticeBands.place(parent, NoticeBands.band, NoticeBands.band
                                                                ? NoticeBands.band.width + NoticeBands.band.x : 0,
                                                                parent.width)

                x: place.x + (place.width - width) / 2
                y: place.y - 4
                // Across the whole band, so that nothing it covers shows at its ends.
                width: Math.max(300, place.width)
                // A notice of missing devices takes the lines it needs.
                height: Math.max(52, words.implicitHeight + 8)
                radius: height / 2
                color: Theme.feltDark
                border.width: 2
                border.color: Theme.gold

                ZBlocker {}
                RowLayout {
                    anchors { fill: parent; margins: 4; leftMargin: 14; rightMargin: 12 }
                    spacing: Theme.gap

                    SocialAvatar { avatar: root.calls.ring.AvatarController; visible: !thumbnail.visible }
                    Item {
                        id: thumbnail

                        objectName: "UserImage"
                        Layout.preferredWidth: 84
                        Layout.fillHeight: true
                        visible: root.calls.inCall.UserImage.active
                        Component.onCompleted: root.mediaSlot = this
                        Component.onDestruction: if (root.mediaSlot === this) root.mediaSlot = null
                    }
                    Column {
                        id: words

                        Layout.fillWidth: true

                        ZLabel { width: parent.width; control: root.name; size: Theme.subtitle; strong: true; maximumLineCount: 1 }
                        ZLabel {
                            width: parent.width
                            text: root.notice.text !== "" ? root.notice.text : root.calls.ring.TitleLabel.text + " · " + root.status
                            size: Theme.caption
                            muted: true
                            wrap: true
                            maximumLineCount: 4
                        }
                    }
                    CallButtons { calls: root.calls; size: Theme.touch; captions: false; spacing: Theme.gap }
                }
            }
        }
    }
}
