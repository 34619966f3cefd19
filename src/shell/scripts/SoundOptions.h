#pragma once

#include "platform/ui/Controls.h"
#include "shell/scripts/BackgroundMusic.h"

namespace zorvik {

struct Platform;

/// The switches for all sounds and for the music. Each toggle's state chooses its on or off picture.
class SoundOptions : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Toggle, SoundButton)
    ZORVIK_CONTROL(Toggle, MusicButton)
    /// The global volume, from 0 to 1.
    ZORVIK_VALUE(double, soundSlider)
public:
    explicit SoundOptions(Platform& platform);

    void Start();
    /// The slider's change. Only full volume is remembered as "on".
    Q_INVOKABLE void SwitchSound(double volume);
    /// The sound of a pressed button.
    Q_INVOKABLE void click();
    /// Fades the music out for a scene with sounds of its own, and in again after it.
    void setMusicWanted(bool wanted);
    /// A first run has no stored choices and a logout deletes them; neither should fall silent.
    void storeMissingChoices();

private:
    void switchMusic(bool on);

    Audio& audio_;
    Preferences& preferences_;
    BackgroundMusic music_;
    bool musicWanted_ = true;
};

} // namespace zorvik
