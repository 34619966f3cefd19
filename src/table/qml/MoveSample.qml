import QtQuick

// Sends an item to a sibling again and again: a fifth of a second out of sight, then a second on the way.
SequentialAnimation {
    id: root

    required property Item gameObjectK
    required property Item target
    property point origin

    loops: Animation.Infinite

    Component.onCompleted: {
        origin = Qt.point(gameObjectK.x, gameObjectK.y)
        start()
    }

    PauseAnimation { duration: 200 }
    PropertyAction { target: root.gameObjectK; property: "visible"; value: true }
    ParallelAnimation {
        NumberAnimation { target: root.gameObjectK; property: "x"; from: root.origin.x; to: root.target.x; duration: 1000 }
        NumberAnimation { target: root.gameObjectK; property: "y"; from: root.origin.y; to: root.target.y; duration: 1000 }
    }
    PropertyAction { target: root.gameObjectK; property: "visible"; value: false }
}
