import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

// Fills its column, or shares its row equally.
ZButton {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 52
}
