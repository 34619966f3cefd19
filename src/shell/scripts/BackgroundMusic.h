#pragma once

#include "platform/engine/Component.h"

namespace zorvik {

class Audio;
class Preferences;

/// The preferences of the two sound switches: 1 is on; 0 or absent is off.
inline constexpr char soundOnKey[] = "sound_on";
inline constexpr char musicOnKey[] = "music_on";

/// The music, which plays on through scene changes and does not follow the global volume.
class BackgroundMusic : public Component {
public:
    BackgroundMusic(Scheduler& scheduler, Audio& audio, Preferences& preferences);

    /// Applies both stored switches and begins to play.
    void Start();
    // Both do nothing while the music is switched off.
    void FadeIn() { fade(Fade::In); }
    void FadeOut() { fade(Fade::Out); }
    /// Ends a fade.
    void silence();

private:
    enum class Fade { In, Out };

    void fade(Fade fadeType);
    Routine FadeAudio(double time, Fade fadeType);
    void setVolume(double volume);

    Audio& audio_;
    Preferences& preferences_;
    bool playing_ = false;
};

} // namespace zorvik
