import QtQuick
import Zorvik.Ui

// A round switch that swaps between two pictures.
AnimatedButton {
    property string enabledSprite: "sound-on"
    property string disabledSprite: "sound-off"

    kind: "ghost"
    iconOnly: true
    radius: height / 2
    iconName: control.isOn ? enabledSprite : disabledSprite
    ink: control.isOn ? Theme.goldLight : Theme.textMuted
    Accessible.role: Accessible.CheckBox
    Accessible.checked: control.isOn
}
