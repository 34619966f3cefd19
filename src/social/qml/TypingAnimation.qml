import QtQuick
import Zorvik.Ui

// One dot of the typing indicator. It waits for its delay and then pulses, only while it can be seen.
Rectangle {
    id: dot

    property real delay: 0
    property real speed: 2.2
    property real maxScaleValue: 1
    readonly property int halfPulse: 1000 * maxScaleValue / speed

    width: 7
    height: 7
    radius: 3.5
    color: Theme.gold
    scale: 0

    SequentialAnimation on scale {
        running: dot.visible

        PropertyAction { value: 0 }
        PauseAnimation { duration: 1000 * dot.delay }
        SequentialAnimation {
            loops: Animation.Infinite

            NumberAnimation { to: dot.maxScaleValue; duration: dot.halfPulse }
            NumberAnimation { to: 0; duration: dot.halfPulse }
        }
    }
}
