#pragma once

#include "lobby/LobbyServices.h"
#include "platform/ui/Controls.h"

namespace zorvik {

/// A reward that grows with each day in a row. The backend never hears of it, so it is kept on this device as
/// reward coins beside the balance and never in it: a balance shows only money that the backend holds.
class DailyRewardPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Button, DailyRewardButton, "Daily Reward")
    ZORVIK_CONTROL(Panel, PanelDailyReward, Shown::No)
    ZORVIK_CONTROL(Label, TextReward)
    /// All reward coins kept on this device.
    ZORVIK_CONTROL(Label, RewardCoins)
    ZORVIK_CONTROL(Button, CloseDailyReward, "OK")
    ZORVIK_VALUE(bool, due)

public:
    explicit DailyRewardPanel(const LobbyServices& services);

    void DailyReward();

private:
    qint64 daysSinceLastReward() const;
    void showCoins();

    Platform& platform_;
    PlayerSave& session_;
};

} // namespace zorvik
