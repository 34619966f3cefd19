import QtQuick
import Zorvik.Table
import Zorvik.Ui

// One chair, laid out on the table's canvas for its display position.
Item {
    id: root

    required property var chair
    required property TableView table
    required property string currency
    required property string balanceCurrency
    // The side-show marker is drawn below all chairs; bubbles and chips above them.
    required property Item underlay
    required property Item overlay
    // Where the table's news lies, for the chat bubble to keep clear of.
    property rect news: Qt.rect(0, 0, 0, 0)

    readonly property int position: Math.max(0, chair.MyPositionID)
    readonly property point seat: TableSpots.avatars[position]
    readonly property point hand: TableSpots.hands[position]
    readonly property int inward: position < 2 ? -1 : 1
    readonly property var asker: chair.askedBy ? table.chairs.find(other => other.userId === chair.askedBy) : null

    objectName: "position" + chair.MyPositionID
    visible: chair.MyPositionID >= 0
    opacity: chair.isFaded ? 0.4 : 1

    ChairHand {
        id: cards

        // 0 in front of the chair, 1 on the pot.
        property real thrown: 0

        x: root.hand.x + (TableSpots.heap.x - root.hand.x) * thrown
        y: root.hand.y + (TableSpots.heap.y - root.hand.y) * thrown
        rotation: -200 * thrown
        chair: root.chair
        own: root.position === 2

        NumberAnimation on thrown { id: toss; running: false; from: 0; to: 1; onFinished: cards.thrown = 0 }
    }
    ChairPortrait { x: root.seat.x; y: root.seat.y; chair: root.chair; currency: root.balanceCurrency; inward: root.inward }

    Column {
        // These keep close to the avatar, to leave the middle to the piles.
        x: root.seat.x + root.inward * 48 - (root.inward < 0 ? width : 0)
        y: root.seat.y - (root.position === 2 ? 30 : 38)
        spacing: 4

        ChipTag { visible: root.chair.andarBet > 0; chip: "green"; text: "A " + root.chair.andarBet }
        ChipTag { visible: root.chair.baharBet > 0; chip: "red"; text: "B " + root.chair.baharBet }
    }

    Loader {
        parent: root.underlay
        active: !!root.asker
        sourceComponent: SideShowMarker {
            from: TableSpots.hands[Math.max(0, root.asker ? root.asker.MyPositionID : 0)]
            to: root.hand
        }
    }
    Item {
        parent: root.overlay
        visible: root.visible

        ChipFlight { id: bet }
        ChipFlight { id: winnings; chip: "gold"; height: 34 }
        ChatBubble {
            x: root.seat.x + root.inward * 22
            y: root.seat.y - 30
            control: root.chair.MessageBubble
            inward: root.inward
            keepClear: root.news
        }
    }

    Connections {
        readonly property point purse: Qt.point(root.seat.x, root.seat.y + 52)

        target: root.chair
        function onCardsToPot(seconds) {
            toss.duration = seconds * 1000
            toss.restart()
        }
        function onChipToPot(amount, seconds) { bet.fly(amount, purse, TableSpots.heap, 0, seconds) }
        function onChipFromPot(amount, delay, seconds) { winnings.fly(amount, TableSpots.heap, purse, delay, seconds) }
    }
}
