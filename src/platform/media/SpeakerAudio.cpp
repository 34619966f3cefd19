#include "platform/media/SpeakerAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace zorvik {

SpeakerAudio::SpeakerAudio() = default;
SpeakerAudio::~SpeakerAudio() = default;

void SpeakerAudio::play(const QString& source, const QString& clip, Playback playback) {
    if (!hasSpeaker_)
        hasSpeaker_ = !QMediaDevices::defaultAudioOutput().isNull();
    if (!*hasSpeaker_)
        return;
    stop(source);
    std::unique_ptr<QSoundEffect>& effect = clips_[source + u'/' + clip];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl("qrc:/assets/sounds/" + clip + ".wav"));
    }
    effect->setLoopCount(playback.loop ? QSoundEffect::Infinite : 1);
    effect->setVolume(float(playback.volume));
    effect->play();
    playing_[source] = effect.get();
}

void SpeakerAudio::stop(const QString& source) {
    if (const auto playing = playing_.extract(source))
        playing.mapped()->stop();
}

} // namespace zorvik
