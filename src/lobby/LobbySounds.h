#pragma once

#include "platform/device/Platform.h"

namespace zorvik {

/// The lobby's clicks, under the same switch as the table's sounds.
class LobbySounds {
public:
    explicit LobbySounds(Platform& platform) : platform_(platform) {}

    bool isOn() const;
    void setOn(bool on);
    void ClickSound() { play("click"); }
    void ClickCloseSound() { play("close"); }

private:
    void play(const char* clip);

    Platform& platform_;
};

} // namespace zorvik
