import QtQuick
import Zorvik.Table
import Zorvik.App

TableScreen {
    required property TableScene scene

    table: scene.table
}
