import QtQuick

// The emblem above the name, or beside it when `wide`.
Grid {
    id: root

    property real size: 150
    property bool wide: false

    columns: wide ? 2 : 1
    spacing: Math.round(size * 0.06)
    horizontalItemAlignment: Grid.AlignHCenter
    verticalItemAlignment: Grid.AlignVCenter
    Accessible.role: Accessible.Graphic
    Accessible.name: "Zorvik"

    ZArt { name: "art/emblem"; width: root.size * 1.25; height: root.size }
    ZArt { name: "art/wordmark"; width: root.size * (root.wide ? 2.5 : 1.45); height: width * 56 / 300 }
}
