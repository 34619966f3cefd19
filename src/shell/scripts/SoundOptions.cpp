/*
 * Joins the two sound toggles to the stored preferences, the global volume and the music. The
 * stored switch and musicWanted_ both have a say in the music: the switch is the user's choice,
 * the flag that of the current scene. Start must run once after construction, as it stores absent
 * choices before the music reads them.
 */
#include "shell/scripts/SoundOptions.h"

#include "platform/device/Platform.h"
#include "platform/engine/Format.h"
#include "platform/media/Audio.h"
#include "platform/storage/Preferences.h"

namespace zorvik {

SoundOptions::SoundOptions(Platform& platform)
    : Component(platform.scheduler), audio_(platform.audio), preferences_(platform.preferences),
      music_(platform.scheduler, platform.audio, platform.preferences) {
    // An absent choice shows as on here, while BackgroundMusic reads an absent key as off;
    // storeMissingChoices settles the difference.
    SoundButton.isOn = preferences_.GetInt(soundOnKey, 1) == 1;
    MusicButton.isOn = preferences_.GetInt(musicOnKey, 1) == 1;
    soundSlider = SoundButton.isOn ? 1 : 0;
    connect(&SoundButton, &Toggle::toggled, this, [this](bool on) { SwitchSound(on ? 1 : 0); });
    connect(&MusicButton, &Toggle::toggled, this, &SoundOptions::switchMusic);
}

void SoundOptions::Start() {
    storeMissingChoices();
    // Opening the sound device is slow, so the first screen is drawn before.
    after(0.4, [this] { music_.Start(); });
}

void SoundOptions::storeMissingChoices() {
    for (const auto& [key, toggle] : {std::pair{soundOnKey, &SoundButton}, {musicOnKey, &MusicButton}})
        if (!preferences_.HasKey(key))
            preferences_.SetInt(key, toggle->isOn);
}

void SoundOptions::SwitchSound(double volume) {
    soundSlider = volume;
    audio_.setGlobalVolume(volume);
    // A volume of 0.5 is stored as 0, yet the toggle stays on for this run.
    preferences_.SetInt(soundOnKey, truncated(volume));
    SoundButton.isOn = volume > 0;
}

void SoundOptions::click() {
    // The game's own sound switch ("SoundOn", 0 is on) silences it too, and the table has its own clicks.
    if (musicWanted_ && preferences_.GetInt("SoundOn") == 0)
        audio_.play("shell", "click");
}

void SoundOptions::switchMusic(bool on) {
    // Stored before the fade, because FadeIn reads this key and does nothing unless it is 1.
    preferences_.SetInt(musicOnKey, on);
    if (on && musicWanted_)
        music_.FadeIn();
    else
        music_.silence();
}

void SoundOptions::setMusicWanted(bool wanted) {
    // A repeated wish changes nothing, so a fade under way isn't started again from its first
    // step.
    if (std::exchange(musicWanted_, wanted) == wanted)
        return;
    if (wanted)
        music_.FadeIn();
    else
        music_.FadeOut();
}

} // namespace zorvik
