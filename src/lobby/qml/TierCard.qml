import QtQuick
import QtQuick.Layouts
import Zorvik.Lobby
import Zorvik.Ui

// One stake. The whole card is its play button.
ZPressable {
    id: root

    required property StakeTier tier
    property color chipColor

    control: tier._playNow
    padding: 6
    rightPadding: 10
    radius: 16
    scale: down ? 0.98 : 1
    Accessible.name: [text, tier.ChipsText.text, tier.PotLimitText.text, tier.PlayersOnline.text].join(", ")

    background: Rectangle {
        radius: root.radius
        border.width: 1
        border.color: root.hovered ? Theme.gold : root.tier.affordable ? Theme.goldLine : Theme.line
        gradient: Gradient {
            GradientStop { position: 0; color: root.hovered ? Qt.lighter(Theme.raised, 1.3) : Theme.raised }
            GradientStop { position: 1; color: Theme.panel }
        }
    }

    contentItem: RowLayout {
        spacing: 8

        StakeChip { control: root.tier.ChipsText; color: root.chipColor }

        ColumnLayout {
            spacing: 1

            ZLabel { Layout.fillWidth: true; control: root.tier.PotLimitText; size: Theme.caption + 1; strong: true }
            ZLabel {
                Layout.fillWidth: true
                control: root.tier.PlayersOnline
                size: Theme.caption
                color: root.tier.busy ? Theme.success : Theme.textMuted
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 3
                implicitHeight: 26
                radius: height / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: root.tier.affordable ? Qt.lighter(Theme.gold, 1.12) : Theme.panel }
                    GradientStop { position: 1; color: root.tier.affordable ? Qt.darker(Theme.gold, 1.12) : Theme.sunken }
                }
                border.width: 1
                border.color: root.tier.affordable ? Theme.goldLight : Theme.goldLine

                ZLabel {
                    anchors.centerIn: parent
                    text: root.text
                    size: Theme.caption + 1
                    color: root.tier.affordable ? Theme.textOnGold : Theme.gold
                    strong: true
                }
            }
        }
    }
}
