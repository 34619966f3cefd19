import QtQuick
import Zorvik.Wallet
import Zorvik.Ui

// A money history as a table with the given column titles.
ZCard {
    id: root

    required property MoneyList list
    required property var columns
    readonly property real cellWidth: (width - 2 * Theme.gapLarge) / columns.length
    // In the order of StatusColor.
    readonly property var statusColors: [Theme.text, Theme.gold, Theme.danger, Theme.success]

    // The date, which is longest, takes some room from the others.
    function widthOf(column) {
        return column === 0 ? cellWidth + 6 * (columns.length - 1) : cellWidth - 6
    }
    function alignmentOf(column) {
        return column === columns.length - 1 ? Text.AlignRight : Text.AlignLeft
    }

    anchors.fill: parent

    Row {
        id: header

        x: Theme.gapLarge

        Repeater {
            model: root.columns.length

            ZLabel {
                required property int index

                width: root.widthOf(index)
                height: 44
                text: root.columns[index]
                size: Theme.caption
                color: Theme.gold
                strong: true
                horizontalAlignment: root.alignmentOf(index)
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    Rectangle { y: header.height - 1; width: parent.width; height: 1; color: Theme.line }

    MoneyListView {
        id: view

        anchors.fill: parent
        anchors.topMargin: header.height
        anchors.bottomMargin: Theme.gapSmall
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        list: root.list

        delegate: Rectangle {
            id: row

            required property int index
            required property var cells
            required property int statusColor

            width: view.width
            height: view.rowHeight
            color: index % 2 ? "#08ffffff" : "transparent"

            Row {
                x: Theme.gapLarge - 1

                Repeater {
                    model: root.columns.length

                    ZLabel {
                        required property int index
                        readonly property bool last: index === root.columns.length - 1

                        width: root.widthOf(index)
                        height: row.height
                        rightPadding: last ? 0 : Theme.gapSmall
                        text: row.cells[index] ?? ""
                        color: last ? root.statusColors[row.statusColor]
                                    : index === 0 ? Theme.textMuted : Theme.text
                        strong: index > 0
                        horizontalAlignment: root.alignmentOf(index)
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
