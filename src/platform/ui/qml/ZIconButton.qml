import QtQuick

// A round button with only an icon. Give it a `text` too: that is its accessible name.
ZButton {
    kind: "secondary"
    iconOnly: true
    ink: kind === "primary" ? Theme.textOnGold : Theme.text
    radius: height / 2
}
