#pragma once

#include <QString>

namespace zorvik {

struct Platform;

/// The table's clips on their three sources; a new clip cuts off the one before it on the same source.
class TableSounds {
public:
    explicit TableSounds(Platform& platform) : platform_(platform) {}
    TableSounds(const TableSounds&) = delete;
    ~TableSounds() { OnForceStopSound(); }

    void ClickSound() { play(general, "click"); }
    void OnHomeSound() { ClickSound(); }
    void ClickCloseSound() { play(general, "close"); }
    void OnYourTurnSound();
    void OnTipSound() { play(general, "coins"); }
    void OnPlayerSound() { play(general, "tap"); }
    void OnCardSound() { play(general, "card"); }

    // These four are heard even while the sound is switched off.
    void OnCardSeenSound() { playAlways(general, "flip"); }
    void OnSideShowSound() { playAlways(general, "side-show"); }
    void OnSideShowWinSound() { playAlways(general, "side-show-win"); }
    void OnSideShowRefuseSound() { playAlways(general, "side-show-refuse"); }

    void OnStartTimerSound() { play(timer, "timer-start"); }
    void OnRunTimerSound();
    void OnStopTimerSound();
    void OnForceStopSound();

    void OnGiveCoinsSound() { play(money, "coins"); }
    void OnChaalSound() { play(money, "chaal"); }
    void OnBlindSound() { play(money, "blind"); }
    void OnPackSound() { play(money, "pack"); }
    void OnSeenSound() { play(money, "show"); }
    void OnChatSound() { play(money, "chat"); }
    void OnPlusSound() { play(money, "plus"); }
    void OnMinusSound() { play(money, "minus"); }

    void OnSettlement() { play("table.fanfare", "win"); }

    /// Both preferences hold 0 for on, and are read anew for every clip.
    bool soundOn() const;
    bool vibrateOn() const;
    void toggleSound();
    void toggleVibration();

private:
    static constexpr auto general = "table.general";
    static constexpr auto timer = "table.timer";
    static constexpr auto money = "table.money";

    void play(const char* source, const char* clip);
    void playAlways(const char* source, const char* clip);

    Platform& platform_;
};

} // namespace zorvik
