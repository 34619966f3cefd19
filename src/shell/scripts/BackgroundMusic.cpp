/*
 * Plays one looping music track whose volume goes through setVolume, which starts, adjusts or
 * stops the track as the value requires. Start takes its volumes from the two stored switches. A
 * fade runs as a routine that calls setVolume step by step, so a new fade or a silence first stops
 * the running one, which would otherwise go on changing the volume.
 */
#include "shell/scripts/BackgroundMusic.h"

#include "platform/media/Audio.h"
#include "platform/storage/Preferences.h"

namespace zorvik {
namespace {
constexpr char music[] = "music";
}

BackgroundMusic::BackgroundMusic(Scheduler& scheduler, Audio& audio, Preferences& preferences)
    : Component(scheduler), audio_(audio), preferences_(preferences) {}

void BackgroundMusic::Start() {
    audio_.setGlobalVolume(preferences_.GetInt(soundOnKey));
    setVolume(preferences_.GetInt(musicOnKey));
}

void BackgroundMusic::silence() {
    stopAll();
    setVolume(0);
}

void BackgroundMusic::fade(Fade fadeType) {
    if (preferences_.GetInt(musicOnKey) != 1)
        return;
    stopAll();
    start(FadeAudio(1, fadeType));
}

Routine BackgroundMusic::FadeAudio(double time, Fade fadeType) {
    constexpr int steps = 20;
    for (int step = 1; step <= steps; ++step) {
        // At step 5 of 20 a fade in sets 0.25 and a fade out 0.75. The last step gives exactly 1
        // or 0.
        setVolume(double(fadeType == Fade::In ? step : steps - step) / steps);
        co_await seconds(time / steps);
    }
}

void BackgroundMusic::setVolume(double volume) {
    // Silent music is stopped, so that it costs nothing.
    const bool wasPlaying = std::exchange(playing_, volume > 0);
    if (!playing_)
        audio_.stop(music);
    else if (wasPlaying)
        audio_.setVolume(music, volume);
    else
        audio_.play(music, music, {.loop = true, .volume = volume, .ignoreGlobalVolume = true});
}

} // namespace zorvik
