import QtQuick
import Zorvik.Ui

// A chair's three cards with its state and last bet, round this item's origin.
Item {
    id: root

    required property var chair
    required property bool own

    Repeater {
        model: root.chair.cards

        PlayingCard {
            id: card

            required property var modelData
            required property int index
            // 1 at the deck, 0 in the hand.
            property real away: 0
            property real spread: root.own ? (modelData.faceUp ? 56 : 40) : (modelData.faceUp ? 27 : 17)

            objectName: "card"
            width: root.own ? 79 : 60
            // Scaled, not resized: a new size would draw the picture again.
            scale: root.own || modelData.faceUp ? 1 : 0.8
            x: (index - 1) * spread * (1 - away) + (TableSpots.deck.x - root.x) * away - width / 2
            y: (index === 1 ? -3 : 0) + (TableSpots.deck.y - root.y) * away - height / 2
            rotation: (index - 1) * (root.own ? 6 : 9)
            visible: modelData.shown || flight.running
            picture: modelData.picture
            dimmed: root.chair.isPacked

            Behavior on spread { NumberAnimation { duration: Theme.calm; easing.type: Easing.OutCubic } }
            NumberAnimation { id: flight; target: card; property: "away"; from: 1; to: 0 }
            Connections {
                target: card.modelData
                function onDealt(seconds) {
                    flight.duration = seconds * 1000
                    flight.restart()
                }
            }
        }
    }

    ZBadge {
        objectName: "status"
        x: -width / 2
        y: root.own ? 31 : 19
        visible: text !== ""
        text: root.chair.status
        iconName: text === "Seen" ? "eye" : text === "Blind" ? "eye-off" : "close"
        color: text === "Seen" ? Theme.successFill : text === "Blind" ? Theme.panel : Theme.dangerFill
        border.color: text === "Seen" ? Theme.success : text === "Blind" ? Theme.textMuted : Theme.danger
    }
    ZBadge {
        objectName: "winnerBadge"
        x: -width / 2
        y: root.own ? 26 : 17
        implicitHeight: 26
        visible: root.chair.isWinner
        scale: visible ? 1.2 : 0
        text: "Winner"
        iconName: "crown"
        color: Theme.gold
        ink: Theme.textOnGold
        border.color: Theme.goldLight

        Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
    }
    ChipTag {
        objectName: "stake"
        x: -width / 2
        y: 45
        height: 22
        visible: text !== ""
        opacity: root.chair.isPacked ? 0.6 : 1
        text: root.chair.stake
    }
    ZButton {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        control: root.chair.SeeButton
        iconName: "eye"
        radius: height / 2
    }
}
