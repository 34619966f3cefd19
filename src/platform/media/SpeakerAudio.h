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
    void setVolume(const QString& source, double volume) override;
    void setGlobalVolume(double volume) override;

private:
    struct Voice {
        QSoundEffect* effect;
        Playback playback;
    };

    void applyVolume(const Voice& voice) const;

    double globalVolume_ = 1;
    std::optional<bool> hasSpeaker_;
    std::map<QString, std::unique_ptr<QSoundEffect>> clips_;
    std::map<QString, Voice> playing_;
};

} // namespace zorvik
