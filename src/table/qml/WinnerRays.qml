import QtQuick
import Zorvik.Ui

// A slowly turning burst of gold round this item's origin.
Item {
    id: root

    RotationAnimator on rotation { running: root.visible; from: 0; to: 90; duration: 6000 }

    Repeater {
        model: 12

        Rectangle {
            required property int index

            anchors.centerIn: parent
            width: index % 2 ? 4 : 8
            height: index % 2 ? 116 : 144
            rotation: index * 15
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: "#00efbf55" }
                GradientStop { position: 0.28; color: Theme.goldLight }
                GradientStop { position: 0.72; color: Theme.goldLight }
                GradientStop { position: 1; color: "#00efbf55" }
            }
        }
    }
}
