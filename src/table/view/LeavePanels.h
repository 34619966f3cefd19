#pragma once

#include "platform/ui/Controls.h"

namespace zorvik {

class Log;
class PlayerSave;
class Preferences;
class TableSounds;
struct Platform;

/// The ways out of a table: the home button's question, the withdraw prompt and the out-of-limit panel.
class LeavePanels : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    LeavePanels(Platform& platform, PlayerSave& session, TableSounds& sounds, QObject* owner);

    void OnOpenLeaveGamePanel();
    /// Does nothing while the home button is disabled.
    void OnHomeButton();
    /// Opens once in the life of a device, after a win that can be withdrawn.
    void OnOpenWithdrawGamePanel();
    void OnCloseWithdrawGamePanel();
    /// With the least balance that the table plays with.
    void OnOpenOutOfLimitPanel(double leastBalance);

    ZORVIK_CONTROL(Button, homeButton)
    ZORVIK_CONTROL(Panel, PanelLeaveGame, Shown::No)
    ZORVIK_CONTROL(Button, LeaveGameYes)
    ZORVIK_CONTROL(Button, LeaveGameNo)
    ZORVIK_CONTROL(Panel, PanelWithdrawMoney, Shown::No)
    ZORVIK_CONTROL(Button, WithdrawGameYes)
    ZORVIK_CONTROL(Button, WithdrawGameNo)
    ZORVIK_CONTROL(Panel, PanelOutOfLimit, Shown::No)
    ZORVIK_CONTROL(Button, OutofLimitGameYes)
    ZORVIK_CONTROL(Button, OutofLimitGameNo)
    /// What was won or lost at this table so far; it follows the balance while a panel is open.
    ZORVIK_CONTROL(Label, PanelAfterGame)
    /// What leaving does at this moment.
    ZORVIK_CONTROL(Label, LeaveQuestion)
    /// What the table asks for, and what the player has.
    ZORVIK_CONTROL(Label, OutOfLimitQuestion)
    /// The winnings that the withdraw prompt offers, which count whole pots won.
    ZORVIK_CONTROL(Label, WinningsText)

    /// Whether the own seat still has cards in the hand; false until it is set.
    std::function<bool()> holdsCards;

signals:
    /// At most once.
    void leaving();

private:
    void open(Panel& panel);
    void refresh();
    void leaveBy(Panel& panel);

    Log& log_;
    Preferences& preferences_;
    PlayerSave& session_;
    TableSounds& sounds_;
    bool isButtonDown_ = false;
};

} // namespace zorvik
