#include "lobby/LobbySounds.h"

#include "platform/media/Audio.h"
#include "platform/storage/Preferences.h"

namespace zorvik {

// The preference is 0 for on, so that sound is on until someone switches it off.
bool LobbySounds::isOn() const {
    return platform_.preferences.GetInt("SoundOn") == 0;
}

void LobbySounds::setOn(bool on) {
    platform_.preferences.SetInt("SoundOn", on ? 0 : 1);
}

// On the source of the click that every button makes, so that one press is heard once.
void LobbySounds::play(const char* clip) {
    if (isOn())
        platform_.audio.play("shell", clip);
}

} // namespace zorvik
