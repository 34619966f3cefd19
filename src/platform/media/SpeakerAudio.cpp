/*
 * Keeps one loaded effect for each pair of source and clip, and notes in `playing_` the one each
 * source started last. A clip that ends by itself keeps its entry until its source stops or plays
 * again.
 */
#include "platform/media/SpeakerAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace zorvik {

SpeakerAudio::SpeakerAudio() = default;
SpeakerAudio::~SpeakerAudio() = default;

void SpeakerAudio::play(const QString& source, const QString& clip, Playback playback) {
    // Asked at the first play only; the answer then holds for the life of this object.
    if (!hasSpeaker_)
        hasSpeaker_ = !QMediaDevices::defaultAudioOutput().isNull();
    if (!*hasSpeaker_)
        return;
    stop(source);
    // With the source in the key, two sources can play the same clip at once.
    std::unique_ptr<QSoundEffect>& effect = clips_[source + u'/' + clip];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl("qrc:/assets/sounds/" + clip + ".wav"));
    }
    effect->setLoopCount(playback.loop ? QSoundEffect::Infinite : 1);
    applyVolume(playing_[source] = {effect.get(), playback});
    effect->play();
}

void SpeakerAudio::stop(const QString& source) {
    if (const auto playing = playing_.extract(source))
        playing.mapped().effect->stop();
}

void SpeakerAudio::setVolume(const QString& source, double volume) {
    if (const auto playing = playing_.find(source); playing != playing_.end()) {
        playing->second.playback.volume = volume;
        applyVolume(playing->second);
    }
}

void SpeakerAudio::setGlobalVolume(double volume) {
    globalVolume_ = volume;
    for (const auto& [source, voice] : playing_)
        applyVolume(voice);
}

void SpeakerAudio::applyVolume(const Voice& voice) const {
    // A clip at 0.5 under a global volume of 0.4 plays at 0.2, or at 0.5 if it ignores the global
    // one.
    const double scale = voice.playback.ignoreGlobalVolume ? 1 : globalVolume_;
    voice.effect->setVolume(float(voice.playback.volume * scale));
}

} // namespace zorvik
