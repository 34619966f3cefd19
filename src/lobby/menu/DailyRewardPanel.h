#pragma once

#include "lobby/LobbyServices.h"
#include "platform/ui/Controls.h"

namespace zorvik {

/// A reward that grows with each day in a row. It is credited on this device only, so the next wallet
/// refresh replaces it with the backend's balance.
class DailyRewardPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Button, DailyRewardButton, "Daily Reward")
    ZORVIK_CONTROL(Panel, PanelDailyReward, Shown::No)
    ZORVIK_CONTROL(Label, TextReward)
    ZORVIK_CONTROL(Button, CloseDailyReward, "OK")
    ZORVIK_VALUE(bool, due)

public:
    explicit DailyRewardPanel(const LobbyServices& services);

    void DailyReward();

private:
    qint64 daysSinceLastReward() const;

    Platform& platform_;
    PlayerSave& session_;
};

} // namespace zorvik
