import QtQuick

// An amount that travels between two points and is gone when it arrives.
ChipTag {
    id: root

    property point start
    property point end
    property real done: 0

    function fly(amount, from, to, delay, seconds) {
        flight.stop()
        text = amount
        start = from
        end = to
        done = 0
        wait.duration = delay * 1000
        move.duration = seconds * 1000
        flight.start()
    }

    x: start.x + (end.x - start.x) * done - width / 2
    y: start.y + (end.y - start.y) * done - height / 2
    height: 28
    visible: flight.running

    SequentialAnimation {
        id: flight

        PauseAnimation { id: wait }
        NumberAnimation { id: move; target: root; property: "done"; from: 0; to: 1 }
    }
}
