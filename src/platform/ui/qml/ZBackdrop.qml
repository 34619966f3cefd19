import QtQuick

// Green felt behind a whole screen. Clicks and keys don't pass through it.
Item {
    anchors.fill: parent

    Image {
        anchors.fill: parent
        // One picture for each orientation, stretched, so that resizing the window redraws nothing.
        sourceSize: width > height ? Qt.size(1280, 720) : Qt.size(540, 960)
        source: width > 0 && height > 0 ? "image://art/felt" : ""
    }
    ZBlocker {}
}
