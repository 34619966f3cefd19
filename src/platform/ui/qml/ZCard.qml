import QtQuick

// A near-black surface; `accent` gives it a gold edge.
Rectangle {
    property bool accent: false

    color: Theme.panel
    radius: Theme.radiusLarge
    border.width: 1
    border.color: accent ? Theme.goldLine : Theme.line
}
