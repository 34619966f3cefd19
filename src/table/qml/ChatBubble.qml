import QtQuick
import Zorvik.Ui

// A player's chat line; it grows upwards from this item's origin and towards `inward`.
ZPanel {
    id: root

    required property int inward
    // The table's news, in the same coordinates: a line that would cross it goes up above it, so that both read.
    property rect keepClear: Qt.rect(0, 0, 0, 0)
    readonly property real lift: {
        const left = x + box.x, right = left + box.width, clear = keepClear
        if (clear.width <= 0 || right <= clear.x || left >= clear.x + clear.width
                || y - box.height >= clear.y + clear.height || y <= clear.y - 4)
            return 0
        return y - clear.y + 4
    }

    scale: visible ? 1 : 0.5

    Behavior on scale { NumberAnimation { duration: Theme.calm; easing.type: Easing.OutBack } }

    Rectangle { visible: root.lift === 0; x: root.inward * 14 - 6; y: -7; width: 12; height: 12; rotation: 45; antialiasing: true; color: Theme.text }
    Rectangle {
        id: box

        x: root.inward > 0 ? 0 : -width
        y: -height - root.lift
        width: line.width + 22
        height: line.height + 12
        radius: 10
        color: Theme.text
        clip: true

        ZLabel {
            id: line

            anchors.centerIn: parent
            width: Math.min(Math.ceil(measure.advanceWidth) + 2, 210)
            text: root.control.text
            color: Theme.night
            size: Theme.body - 1
            strong: true
            wrap: true
            maximumLineCount: 3
        }
        TextMetrics { id: measure; font: line.font; text: line.text }
    }
}
