import QtQuick
import Zorvik.Ui

// The time left for a turn or an answer: a ring of ticks that go out one by one, and the seconds.
Item {
    id: root

    required property var ring
    property real secondsLeft: 0
    readonly property int ticks: 50
    readonly property int lit: Math.ceil(ticks * secondsLeft / ring.length)
    readonly property color ink: secondsLeft <= 5 ? "#ff6459" : secondsLeft <= 10 ? Theme.gold : "#5cf0a4"

    visible: ring.running

    Timer {
        interval: 250
        repeat: true
        running: root.visible
        onTriggered: root.secondsLeft = root.ring.remaining()
    }
    Connections {
        target: root.ring
        function onDeadlineChanged() { root.secondsLeft = root.ring.remaining() }
    }

    Repeater {
        model: 3

        Rectangle {
            required property int index

            anchors.fill: parent
            anchors.margins: -4 - 3.5 * index
            radius: width / 2
            color: root.ink
            opacity: 0.14
        }
    }
    Rectangle { anchors.fill: parent; anchors.margins: -1.5; radius: width / 2; color: Theme.night }

    Repeater {
        model: root.ticks

        Rectangle {
            id: tick

            required property int index

            x: (root.width - width) / 2
            width: 3.4
            height: 6.5
            radius: 1
            antialiasing: true
            color: index >= root.ticks - root.lit ? root.ink : Theme.line
            transform: Rotation {
                origin.x: tick.width / 2
                origin.y: root.height / 2
                angle: tick.index * 360 / root.ticks
            }
        }
    }
}
