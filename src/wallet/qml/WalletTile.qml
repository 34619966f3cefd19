import QtQuick
import QtQuick.Layouts
import Zorvik.Ui

// One of a row of equal cards: an icon, a heading, an amount if there is one, and an explanation.
ZCard {
    id: root

    property string iconName
    property string title
    property LabelControl amount
    property string text

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.gapLarge
        width: parent.width - 2 * x
        spacing: 8

        Rectangle {
            width: 52
            height: 52
            radius: 26
            color: Theme.goldWash

            ZIcon { anchors.centerIn: parent; name: root.iconName; color: Theme.gold; size: 26 }
        }
        ZLabel { width: parent.width; text: root.title; size: Theme.subtitle; strong: true }
        ZLabel {
            objectName: root.amount ? root.amount.objectName : ""
            width: parent.width
            visible: root.amount !== null
            text: root.amount ? "₹" + root.amount.text : ""
            size: Theme.headline
            strong: true
        }
        ZLabel {
            width: parent.width
            height: root.amount ? 40 : 80
            text: root.text
            muted: true
            wrap: true
        }
    }
}
