import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zorvik.Shell
import Zorvik.Ui

// The music switch, the sound switch and, given room, the volume slider.
RowLayout {
    id: root

    required property SoundOptions sound
    property bool slider: true

    spacing: 0

    SoundButton { control: root.sound.MusicButton; text: "Music"; enabledSprite: "music"; disabledSprite: "music-off" }
    SoundButton { control: root.sound.SoundButton; text: "Sounds" }
    T.Slider {
        id: volume

        Layout.fillWidth: true
        objectName: "soundSlider"
        visible: root.slider
        implicitWidth: 120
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
}
