import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zorvik.Shell
import Zorvik.Ui

// The sound and music switches, and a volume slider that appears when they are pointed at.
RowLayout {
    id: root

    required property SoundOptions sound

    spacing: 0

    HoverHandler { id: pointer }
    T.Slider {
        id: volume

        objectName: "soundSlider"
        opacity: pointer.hovered || activeFocus ? 1 : 0
        implicitWidth: 96
        implicitHeight: Theme.touch
        stepSize: 0.1
        value: root.sound.soundSlider
        Accessible.name: "Volume"
        onMoved: root.sound.SwitchSound(value)

        background: ZProgress { y: (volume.height - height) / 2; height: 8; value: volume.position }
        handle: Rectangle {
            x: volume.visualPosition * (volume.width - width)
            y: (volume.height - height) / 2
            width: 22
            height: 22
            radius: 11
            color: volume.visualFocus ? Theme.text : Theme.goldLight
        }
    }
    SoundButton { control: root.sound.SoundButton; text: "Sounds" }
    SoundButton { control: root.sound.MusicButton; text: "Music"; enabledSprite: "music"; disabledSprite: "music-off" }
}
