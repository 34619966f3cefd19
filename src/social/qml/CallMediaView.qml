import QtQuick
import Zorvik.Ui
import Zorvik.Social

// A call's sound and pictures: the engine runs while this is loaded, that is while the call's media are
// active. The other party's picture fills the slot it is given; our own sits in the corner that the in-call
// window keeps clear for it, and is left out of the banner's thumbnail.
Item {
    id: root

    required property CallMedia control

    PictureItem {
        id: remote

        objectName: "UserPicture"
        anchors.fill: parent
    }
    // Shades the picture so that the name, the timer and the buttons above it read on any picture.
    Rectangle {
        anchors.fill: remote
        visible: root.control.pictureSize.width > 0
        gradient: Gradient {
            GradientStop { position: 0; color: "#8c000000" }
            GradientStop { position: 0.25; color: "#33000000" }
            GradientStop { position: 0.4; color: "#73000000" }
            GradientStop { position: 0.6; color: "#73000000" }
            GradientStop { position: 0.75; color: "#26000000" }
            GradientStop { position: 1; color: "#a6000000" }
        }
    }
    PictureItem {
        id: own

        objectName: "MyPicture"
        anchors { right: parent.right; rightMargin: 16 }
        y: Math.round(parent.height * 0.3)
        width: 84
        height: 112
        radius: Theme.radius
        visible: root.width > 240

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.color: Theme.line
        }
    }
    CallEngine {
        control: root.control
        remotePicture: remote
        ownPicture: own
    }
}
