import QtQuick
import Zorvik.Ui

// The spinner with the tips. While it is on, neither mouse nor keys reach anything below.
ZPanel {
    id: root

    property LabelControl tip
    // Nothing but the start screen lies below, so it is not dimmed.
    property bool bare: false

    anchors.fill: parent

    Rectangle { anchors.fill: parent; visible: !root.bare; color: "#e0020806" }
    ZBlocker {}
    ZBack {}
    ZSpinner {
        id: spinner

        x: (root.width - width) / 2
        y: root.height * (root.bare ? 0.76 : 0.46) - height / 2
        size: 64

        Rotate {
            anchors.centerIn: parent
            width: 34
            height: 34

            ZArt { anchors.fill: parent; name: "art/coin" }
        }
    }
    ZLabel {
        x: 32
        y: spinner.y + spinner.height + Theme.gap
        width: root.width - 64
        control: root.tip
        wrap: true
        horizontalAlignment: Text.AlignHCenter
    }
}
