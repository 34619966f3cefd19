import QtQuick

// Fades its children. They take input once they have faded in, and none once they have faded out.
Item {
    id: root

    property real duration: 0.5

    function fadeIn() { fade.run(1) }
    function fadeOut() { fade.run(0) }

    NumberAnimation {
        id: fade

        function run(opacity) {
            to = opacity
            restart()
        }

        target: root
        property: "opacity"
        duration: root.duration * 1000
        onFinished: root.enabled = to > 0
    }
}
