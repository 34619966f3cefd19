import QtQuick
import QtQuick.Layouts
import Zorvik.Shell
import Zorvik.Ui

ZPage {
    id: root

    required property Demo scene

    title: "Health and mana"
    margin: Theme.gapLarge

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gapLarge

        GaugeCard {
            objectName: "health"
            title: "Health"
            gauge: root.scene.system.health
            tint: "#d8434b"
            buttons: [root.scene.Button1, root.scene.Button2, root.scene.Button5]
        }
        GaugeCard {
            objectName: "mana"
            title: "Mana"
            gauge: root.scene.system.mana
            tint: "#3478d6"
            buttons: [root.scene.Button3, root.scene.Button4, root.scene.Button6]
        }
    }
    ZLabel {
        parent: root
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        control: root.scene.popup.popupText
        opacity: root.scene.popup.alpha
        size: Theme.headline
        color: Theme.danger
        strong: true
    }
}
