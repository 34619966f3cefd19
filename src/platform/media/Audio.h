#pragma once

#include <QString>

namespace zorvik {

struct Playback {
    bool loop = false;
    double volume = 1;
    bool ignoreGlobalVolume = false;
};

/// Plays the clips of assets/sounds by name ("click" is click.wav). A source plays one clip at a time and
/// exists from its first use.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(const QString& source, const QString& clip, Playback playback = {}) = 0;
    virtual void stop(const QString& source) = 0;
    /// Changes the volume of what the source is playing.
    virtual void setVolume(const QString& source, double volume) = 0;
    /// Scales every sound that does not ignore it; from 0 to 1.
    virtual void setGlobalVolume(double volume) = 0;
};

} // namespace zorvik
