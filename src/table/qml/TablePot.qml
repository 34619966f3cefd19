import QtQuick
import Zorvik.Ui

// The pot round this item's origin: its amount, under a heap of chips that grows with it.
Item {
    id: root

    required property var hud
    required property string currency
    readonly property int chips: hud.potInBoots > 0 ? Math.ceil(2.6 * Math.log2(1 + hud.potInBoots)) : 0

    Repeater {
        model: 20

        ZArt {
            required property int index
            readonly property int stack: index % 5
            readonly property int level: index / 5

            x: [0, -25, 25, -49, 49][stack] + (level % 2 ? 1.5 : 0) - width / 2
            y: -52 + [0, 3, 3, 8, 8][stack] - level * 4
            width: 30
            height: 30
            visible: index < root.chips
            name: "chips/" + ["gold", "red", "blue", "black", "red"][stack]
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.max(140, row.width + 36)
        height: 38
        radius: height / 2
        color: Theme.night
        border.width: 1.5
        border.color: Theme.goldDark

        Row {
            id: row

            anchors.centerIn: parent

            ZLabel { anchors.baseline: total.baseline; rightPadding: 9; text: "POT"; size: Theme.caption; muted: true; strong: true }
            ZLabel { text: root.currency; size: total.size; color: total.color; strong: true }
            ZLabel { id: total; control: root.hud.totalBet; size: Theme.title + 1; color: Theme.goldLight; strong: true }
        }
    }
}
