#pragma once

#include <QString>

namespace zorvik {

struct Playback {
    bool loop = false;
    double volume = 1;
};

/// Plays the clips of assets/sounds by name ("click" is click.wav). A source plays one clip at a time and
/// exists from its first use.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(const QString& source, const QString& clip, Playback playback = {}) = 0;
    virtual void stop(const QString& source) = 0;
};

} // namespace zorvik
