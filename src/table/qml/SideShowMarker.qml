import QtQuick
import Zorvik.Ui

// Joins the two players of a side show: a dotted line, and cards that keep flying from the one who asks.
Item {
    id: root

    required property point from
    required property point to
    // 0 to 1 is the flight; the trailing cards catch up after that.
    property real lead: 0

    function along(part) {
        const t = Math.max(0, Math.min(1, part))
        return Qt.point(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t)
    }

    // Shows the marker and, after a second, slides it to the point at 100 units a second.
    function sideShowAnimation(targetPosition) {
        visible = true
        slide.goal = targetPosition
        slide.millis = 10 * Math.hypot(targetPosition.x - x, targetPosition.y - y)
        slide.restart()
    }

    objectName: "sideShowMarker"

    SequentialAnimation {
        id: slide

        property point goal
        property int millis

        PauseAnimation { duration: 1000 }
        ParallelAnimation {
            NumberAnimation { target: root; property: "x"; to: slide.goal.x; duration: slide.millis }
            NumberAnimation { target: root; property: "y"; to: slide.goal.y; duration: slide.millis }
        }
    }

    SequentialAnimation on lead {
        running: root.visible
        loops: Animation.Infinite

        PropertyAction { value: 0 }
        PauseAnimation { duration: 780 }
        NumberAnimation { from: 0; to: 1.22; duration: 1220 }
    }

    Repeater {
        model: 17

        Rectangle {
            required property int index

            x: root.along(index / 16).x - 3
            y: root.along(index / 16).y - 3
            width: 6
            height: 6
            radius: 3
            color: Theme.goldLight
        }
    }
    Repeater {
        model: 4

        PlayingCard {
            required property int index
            readonly property real part: root.lead - index * 0.07

            x: root.along(part).x - width / 2
            y: root.along(part).y - height / 2
            z: 4 - index
            width: 33
            scale: 1 - index / 10
            visible: part > 0 && part < 1
        }
    }
}
