/*
 * Plays the table's clips as far as the stored preferences allow. The timer clip loops, so whoever
 * starts it must also end it through one of the two stop methods.
 */
#include "table/view/TableSounds.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/media/Audio.h"
#include "platform/storage/Preferences.h"

namespace zorvik {

void TableSounds::OnYourTurnSound() {
    play(general, "turn");
    if (vibrateOn())
        platform_.device.vibrate();
}

void TableSounds::OnRunTimerSound() {
    if (soundOn())
        platform_.audio.play(timer, "timer-run", {.loop = true});
}

void TableSounds::OnStopTimerSound() {
    // The loop is stopped whatever the preference says; only the closing clip depends on it.
    OnForceStopSound();
    play(timer, "timer-stop");
}

void TableSounds::OnForceStopSound() {
    platform_.audio.stop(timer);
}

bool TableSounds::soundOn() const {
    return platform_.preferences.GetInt("SoundOn") == 0;
}

bool TableSounds::vibrateOn() const {
    return platform_.preferences.GetInt("VibrateOn") == 0;
}

void TableSounds::toggleSound() {
    // The new value is written before the click, so switching on is confirmed by a sound and
    // switching off is silent. A loop under way reads no preference, hence the explicit stop.
    platform_.preferences.SetInt("SoundOn", soundOn() ? 1 : 0);
    if (!soundOn())
        OnForceStopSound();
    ClickSound();
}

void TableSounds::toggleVibration() {
    platform_.preferences.SetInt("VibrateOn", vibrateOn() ? 1 : 0);
    ClickSound();
}

void TableSounds::play(const char* source, const char* clip) {
    if (soundOn())
        playAlways(source, clip);
}

void TableSounds::playAlways(const char* source, const char* clip) {
    platform_.audio.play(source, clip);
}

} // namespace zorvik
