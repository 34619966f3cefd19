import QtQuick
import Zorvik.Ui

// The joker and the two sides' cards; the newest lies on top, and older ones close up as a pile grows.
Item {
    id: root

    required property var board

    component Pile: Rectangle {
        id: pile

        required property var cards
        required property string side
        required property color tint
        required property bool won
        readonly property real step: Math.min(22, (width - 134) / Math.max(1, cards.length - 1))

        objectName: side + "Pile"
        x: 88
        width: parent.width - x
        height: 80
        radius: Theme.radius
        color: won ? "#55efbf55" : "#5006110d"
        border.width: won ? 2 : 1
        border.color: won ? Theme.gold : Theme.goldLine

        Column {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            ZBadge { width: 62; text: pile.side; color: pile.tint }
            ZBadge { width: 62; visible: pile.won; text: "Wins"; color: Theme.gold; ink: Theme.textOnGold }
        }
        // A fixed count, so that a new card doesn't rebuild those before it.
        Repeater {
            model: 27

            PlayingCard {
                required property int index

                x: 74 + index * pile.step
                y: 1
                visible: index < pile.cards.length
                picture: pile.cards[index] || ""
                marked: pile.won && index === pile.cards.length - 1
            }
        }
    }

    width: 372
    height: 168

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        PlayingCard { objectName: "joker"; width: 79; picture: root.board.joker || "Back" }
        ZBadge { anchors.horizontalCenter: parent.horizontalCenter; text: "Joker"; color: Theme.gold; ink: Theme.textOnGold }
    }
    Pile { side: "Andar"; tint: Theme.successFill; cards: root.board.andar; won: root.board.winner > 0 }
    Pile { y: 88; side: "Bahar"; tint: Theme.dangerFill; cards: root.board.bahar; won: root.board.winner < 0 }
}
