import QtQuick

// kind: "primary" (gold; one to a screen), "secondary", "success", "danger" or "ghost" (no surface).
ZPressable {
    id: root

    property string kind: "primary"
    property string iconName
    property int size: Theme.body + 1
    // Shows only the icon; the text stays as the accessible name.
    property bool iconOnly: false
    property color ink: kind === "primary" ? Theme.textOnGold : kind === "ghost" ? Theme.gold : Theme.text

    readonly property color fill: kind === "primary" ? Theme.gold : kind === "success" ? Theme.successFill
                                : kind === "danger" ? Theme.dangerFill : Theme.raised

    horizontalPadding: iconOnly ? 0 : kind === "ghost" ? Theme.gap : 18
    opacity: enabled ? 1 : 0.45
    scale: down ? 0.97 : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick / 2 } }

    background: Rectangle {
        radius: root.radius
        opacity: root.kind !== "ghost" ? 1 : root.hovered ? 0.7 : 0
        border.width: 1
        border.color: root.kind === "secondary" ? (root.hovered ? Theme.goldLine : Theme.line)
                                                : Qt.lighter(root.fill, 1.25)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.fill, root.hovered ? 1.26 : 1.14) }
            GradientStop { position: 1; color: Qt.darker(root.fill, root.hovered ? 1.04 : 1.14) }
        }
    }

    contentItem: Item {
        readonly property real iconRoom: root.iconName ? glyph.size + (root.iconOnly ? 0 : row.spacing) : 0

        implicitWidth: iconRoom + (root.iconOnly ? 0 : Math.ceil(caption.implicitWidth))

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 8

            ZIcon {
                id: glyph

                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconName !== ""
                name: root.iconName
                color: root.ink
                size: root.size + (root.iconOnly ? 7 : 4)
            }
            ZLabel {
                id: caption

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.ceil(implicitWidth), root.width - 12 - row.parent.iconRoom)
                visible: !root.iconOnly
                text: root.text
                color: root.ink
                size: root.size
                strong: true
            }
        }
    }
}
