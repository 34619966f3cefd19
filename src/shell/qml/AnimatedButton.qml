import QtQuick
import Zorvik.Ui

// A button that acts on the press, not the release, once its bounce has been seen.
ZButton {
    id: root

    SequentialAnimation {
        id: bounce

        NumberAnimation { target: root; property: "scale"; to: 0.9; duration: 100 }
        ScriptAction { script: root.clicked() }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: Theme.quick; easing.type: Easing.OutBack }
    }
    MouseArea { anchors.fill: parent; onPressed: bounce.restart() }
}
