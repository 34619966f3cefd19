import QtQuick

// What a list shows while it has nothing.
Column {
    id: root

    property string iconName: "info"
    property string title
    property string text

    width: 280
    spacing: Theme.gapSmall

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 64
        height: 64
        radius: 32
        color: Theme.goldWash

        ZIcon { anchors.centerIn: parent; name: root.iconName; color: Theme.gold; size: 30 }
    }
    ZLabel {
        width: root.width
        topPadding: Theme.gapSmall
        text: root.title
        size: Theme.subtitle
        strong: true
        wrap: true
        horizontalAlignment: Text.AlignHCenter
    }
    ZLabel { width: root.width; text: root.text; muted: true; wrap: true; horizontalAlignment: Text.AlignHCenter }
}
