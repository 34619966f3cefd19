import QtQuick
import Zorvik.Ui

// A card by the name of its picture. Give it a width; when the picture changes in view it turns over.
Item {
    id: root

    property string picture: "Back"
    property bool dimmed: false
    property bool marked: false

    width: 55
    height: width * 1.4
    Accessible.role: Accessible.Graphic
    Accessible.name: picture === "Back" ? "Card, face down" : picture
    onPictureChanged: if (visible) turn.restart()

    transform: Scale { id: squeeze; origin.x: root.width / 2 }

    NumberAnimation {
        id: turn

        target: squeeze
        property: "xScale"
        from: 0.1
        to: 1
        duration: Theme.calm
        easing.type: Easing.OutCubic
    }

    ZArt { anchors.fill: parent; name: root.picture ? "cards/" + root.picture : "" }

    // The picture has a margin for its shadow.
    Rectangle {
        anchors.centerIn: parent
        width: root.width / 1.1 + (root.marked ? 3 : 0)
        height: root.height / 1.1 + (root.marked ? 3 : 0)
        visible: root.dimmed || root.marked
        radius: root.width * 0.08
        antialiasing: true
        color: !root.dimmed ? "transparent" : root.picture === "Back" ? "#a0101414" : "#58101414"
        border.width: root.marked ? 3 : 0
        border.color: Theme.gold
    }
}
