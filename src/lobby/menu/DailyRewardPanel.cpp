/*
 * Pays a daily reward into a coin count kept in the device preferences, and shows that count. The
 * date of the last payment decides everything: the gap in days to today sets whether a reward is
 * due, how large it is and whether the streak goes on. A tap pays first and stores the new date
 * last, so a second tap on the same day finds a gap of zero and does nothing.
 */
#include "lobby/menu/DailyRewardPanel.h"

#include "platform/engine/Format.h"
#include "platform/storage/Preferences.h"
#include "session/PlayerSave.h"

namespace zorvik {
namespace {

constexpr int firstReward = 300;
constexpr std::array streakRewards{500, 900, 1200, 1500, 2000};
constexpr auto coinsKey = "DailyRewardCoins";

} // namespace

DailyRewardPanel::DailyRewardPanel(const LobbyServices& services)
    : platform_(services.platform), session_(services.session) {
    due = daysSinceLastReward() != 0;
    showCoins();
    DailyRewardButton.onClick([this] { DailyReward(); });
    CloseDailyReward.onClick([this] { PanelDailyReward.SetActive(false); });
}

void DailyRewardPanel::DailyReward() {
    const qint64 gap = daysSinceLastReward();
    if (gap == 0)
        return;
    Preferences& preferences = platform_.preferences;
    // Claims on six days in a row after a break pay 300, 500, 900, 1200, 1500 and 2000, and later
    // days stay at 2000. The upper bound leaves room for the streak + 1 stored below.
    const int streak =
        std::clamp(preferences.GetInt("DaysConnected"), 0, std::numeric_limits<int>::max() - 1);
    const int reward =
        gap == 1 ? streakRewards[std::min(size_t(streak), streakRewards.size() - 1)] : firstReward;

    PanelDailyReward.SetActive(true);
    TextReward.text = QString::number(reward);
    // The sum is made in 64 bits and capped, so a full count stays at the int maximum instead of
    // overflowing.
    preferences.SetInt(coinsKey, int(std::min<qint64>(qint64(preferences.GetInt(coinsKey)) + reward,
                                                      std::numeric_limits<int>::max())));
    // Cleared before the redraw, because showCoins reads it to choose the button's text.
    due = false;
    showCoins();

    const QDate today = platform_.scheduler.wallClock().date();
    preferences.SetInt("DaysConnected", gap == 1 ? streak + 1 : 0);
    preferences.SetInt("LastDay", today.day());
    preferences.SetString("LastRewardDate", today.toString(Qt::ISODate));
}

void DailyRewardPanel::showCoins() {
    const int coins = platform_.preferences.GetInt(coinsKey);
    RewardCoins.text = grouped(coins) + " coins";
    DailyRewardButton.text = due || coins <= 0 ? "Daily Reward" : RewardCoins.text();
}

// Without a stored date there is only the day of the month to go by.
qint64 DailyRewardPanel::daysSinceLastReward() const {
    const QDate today = platform_.scheduler.wallClock().date();
    const QDate last = QDate::fromString(platform_.preferences.GetString("LastRewardDate"), Qt::ISODate);
    return last.isValid() ? last.daysTo(today)
                          : qint64(today.day()) - platform_.preferences.GetInt("LastDay");
}

} // namespace zorvik
