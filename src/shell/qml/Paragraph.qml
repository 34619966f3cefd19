import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

ZLabel {
    Layout.fillWidth: true
    wrap: true
    lineHeight: 1.12
}
