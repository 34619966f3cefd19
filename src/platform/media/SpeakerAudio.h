#pragma once

#include "platform/media/Audio.h"

#include <map>
#include <memory>
#include <optional>

class QSoundEffect;

namespace zorvik {

/// Sound through Qt Multimedia. Without a sound device it is silent, which is no error.
class SpeakerAudio final : public Audio {
public:
    SpeakerAudio();
    ~SpeakerAudio() override;

    void play(const QString& source, const QString& clip, Playback playback) override;
    void stop(const QString& source) override;

private:
    std::optional<bool> hasSpeaker_;
    std::map<QString, std::unique_ptr<QSoundEffect>> clips_;
    std::map<QString, QSoundEffect*> playing_;
};

} // namespace zorvik
