#include "lobby/menu/DailyRewardPanel.h"

#include "platform/storage/Preferences.h"
#include "session/PlayerSave.h"

namespace zorvik {
namespace {

constexpr int firstReward = 300;
constexpr std::array streakRewards{500, 900, 1200, 1500, 2000};

} // namespace

DailyRewardPanel::DailyRewardPanel(const LobbyServices& services)
    : platform_(services.platform), session_(services.session) {
    due = daysSinceLastReward() != 0;
    DailyRewardButton.onClick([this] { DailyReward(); });
    CloseDailyReward.onClick([this] { PanelDailyReward.SetActive(false); });
}

void DailyRewardPanel::DailyReward() {
    const qint64 gap = daysSinceLastReward();
    if (gap == 0)
        return;
    Preferences& preferences = platform_.preferences;
    const int streak =
        std::clamp(preferences.GetInt("DaysConnected"), 0, std::numeric_limits<int>::max() - 1);
    const int reward =
        gap == 1 ? streakRewards[std::min(size_t(streak), streakRewards.size() - 1)] : firstReward;

    PanelDailyReward.SetActive(true);
    TextReward.text = QString::number(reward);
    session_.save.SaveNewMoney(session_.save.GetCurrentMoney() + reward);
    due = false;

    const QDate today = platform_.scheduler.wallClock().date();
    preferences.SetInt("DaysConnected", gap == 1 ? streak + 1 : 0);
    preferences.SetInt("LastDay", today.day());
    preferences.SetString("LastRewardDate", today.toString(Qt::ISODate));
}

// Without a stored date there is only the day of the month to go by.
qint64 DailyRewardPanel::daysSinceLastReward() const {
    const QDate today = platform_.scheduler.wallClock().date();
    const QDate last = QDate::fromString(platform_.preferences.GetString("LastRewardDate"), Qt::ISODate);
    return last.isValid() ? last.daysTo(today)
                          : qint64(today.day()) - platform_.preferences.GetInt("LastDay");
}

} // namespace zorvik
