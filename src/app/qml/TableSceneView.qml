import QtQuick
import Zorvik.Table
import Zorvik.App

TableScreen {
    required property TableScene scene
    // The table has a clip for each button, and a sound switch of its own.
    readonly property bool playsOwnClicks: true

    table: scene.table
}
