import QtQuick
import Zorvik.Table
import Zorvik.Ui

// The table with its five chairs, the bars above and below it, and its panels.
Item {
    id: root

    required property TableView table
    readonly property var player: table.localPlayer
    readonly property bool andarBahar: table.kindName === "AndarBahar"
    readonly property string currency: table.cash ? "₹" : ""
    // A chair shows the rupee balance at every kind of table but the Free one, which plays for chips.
    readonly property string balanceCurrency: table.kindName === "Free" ? "" : "₹"
    readonly property var ownChair: table.chairs.find(chair => chair.MyPositionID === 2)
    readonly property var turnChair: table.chairs.find(chair => chair.ring.running)

    function nameOf(userId) {
        const found = userId && table.chairs.find(chair => chair.userId === userId)
        return found ? found.playerName : "A player"
    }

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#081511" }
            GradientStop { position: 0.45; color: "#12271f" }
            GradientStop { position: 1; color: "#040a08" }
        }
    }

    Item {
        anchors.centerIn: parent
        width: TableSpots.canvas.width
        height: TableSpots.canvas.height

        ZArt { x: 17; y: 60; width: 820; height: 368; name: "table/felt" }

        Item {
            visible: !root.andarBahar

            Repeater {
                model: 3

                PlayingCard {
                    required property int index

                    x: TableSpots.deck.x - width / 2
                    y: TableSpots.deck.y - height / 2 - index * 2
                    width: 34
                }
            }
            TablePot { x: TableSpots.pot.x; y: TableSpots.pot.y; hud: root.table.hud; currency: root.currency }
        }
        Loader {
            x: 241
            y: 114
            active: root.andarBahar
            sourceComponent: AndarBaharPiles { board: root.table.andarBahar }
        }

        Item { id: markers }
        Repeater {
            model: root.table.chairs

            TableChair {
                required property var modelData

                chair: modelData
                table: root.table
                currency: root.currency
                balanceCurrency: root.balanceCurrency
                underlay: markers
                overlay: flights
                news: newsLine.area
            }
        }

        Item { id: flights }
        TableNotice { id: newsLine; x: 427; y: root.andarBahar ? 86 : 274; control: root.table.hud.textGlobalInfo }
        TableNotice {
            x: root.andarBahar ? 540 : 427
            y: root.andarBahar ? 336 : 86
            control: root.player.textLocalInfo
            personal: true
        }
    }

    TableTopBar { x: 10; y: 6; width: parent.width - 20; table: root.table }

    Item {
        id: trays

        x: (parent.width - width) / 2
        y: parent.height - height - 6
        width: TableSpots.canvas.width - 20
        height: 62

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 6
            visible: !actions.visible && !question.visible && !bets.visible
            spacing: 3

            ZLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(Math.ceil(implicitWidth), trays.width)
                size: Theme.subtitle
                text: {
                    const parts = []
                    if (root.turnChair && root.turnChair !== root.ownChair)
                        parts.push("Waiting for " + root.turnChair.playerName)
                    if (root.ownChair && ["Blind", "Seen"].includes(root.ownChair.status))
                        parts.push("Your stake: " + root.currency + root.player.ChaalButton.text.split("\n")[1])
                    else if (root.turnChair && !root.andarBahar && root.ownChair && !root.ownChair.status)
                        parts.push("You are not in this hand")
                    return parts.join("   ·   ")
                }
            }
        }

        ActionTray { id: actions; player: root.player; currency: root.currency }
        SideShowTray { id: question; player: root.player; askerName: root.nameOf(root.ownChair && root.ownChair.askedBy) }
        AndarBaharTray { id: bets; board: root.table.andarBahar }
    }

    ZLazy {
        control: root.player.chat.PanelChat
        sourceComponent: Item {
            TableChatPanel { x: parent.width - width - 10; y: 60; width: 300; height: trays.y - y - 8; chat: root.player.chat }
        }
    }
    LeaveDialogs { leave: root.player.leave }
}
