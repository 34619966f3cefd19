import QtQuick
import Zorvik.Ui
import Zorvik.Social

// A call's pictures, while its media are active. The other party's picture fills the slot it is given; our
// own sits in the corner that the in-call window keeps clear for it, and is left out of the banner's
// thumbnail.
Item {
    id: root

    required property CallModeController inCall

    PictureItem {
        id: remote

        objectName: "UserPicture"
        anchors.fill: parent
        image: root.inCall.UserImage.image
    }
    // Shades the picture so that the name, the timer and the buttons above it read on any picture.
    Rectangle {
        anchors.fill: remote
        visible: root.inCall.media.pictureSize.width > 0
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
        image: root.inCall.MyImage.image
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
}
