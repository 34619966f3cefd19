import QtQuick

TrayButton {
    width: height
    kind: "secondary"
    iconOnly: true
}
