import QtQuick
import Zorvik.Ui

// An amount with a chip before it.
Rectangle {
    id: root

    property alias text: amount.text
    property string chip: "red"

    width: height + amount.width + 14
    height: 24
    radius: height / 2
    color: "#d006110d"

    ZArt { width: root.height; height: root.height; name: "chips/" + root.chip }
    ZLabel {
        id: amount

        x: root.height + 5
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(Math.ceil(implicitWidth), 110)
        size: Math.round(root.height * 0.58)
        strong: true
    }
}
