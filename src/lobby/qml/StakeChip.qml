import QtQuick
import Zorvik.Ui

// A gaming chip with a label's first line as its value and the second below it.
Item {
    id: root

    property LabelControl control
    property color color
    readonly property var lines: control ? control.text.split("\n") : []

    // Drawn as a picture, because the software renderer gives scaled round rectangles rough edges.
    readonly property string drawing: `<svg xmlns="http://www.w3.org/2000/svg" viewBox="-34 -34 68 68">
        <circle r="33.3" fill="${color}" stroke="${Qt.lighter(color, 1.5)}"/>
        <circle r="29.8" fill="none" stroke="${Theme.text}" stroke-width="6.4" stroke-linecap="butt"
                stroke-dasharray="9.4 14" transform="rotate(13.5)"/>
        <circle r="25" fill="${Qt.darker(color, 1.9)}" stroke="${Theme.goldLight}" stroke-width="1.3"/></svg>`

    objectName: control ? control.objectName : ""
    implicitWidth: 68
    implicitHeight: 68

    Image {
        readonly property int pixels: Math.ceil(root.implicitWidth * Theme.pixelScale)

        anchors.fill: parent
        sourceSize: Qt.size(pixels, pixels)
        source: "data:image/svg+xml;base64," + Qt.btoa(root.drawing)
    }
    Column {
        anchors.centerIn: parent
        width: 42
        spacing: -3

        ZLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.lines[0] ?? ""
            size: Theme.subtitle
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            strong: true
        }
        ZLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.lines[1] ?? ""
            size: 11
            color: Theme.goldLight
        }
    }
}
