/*
 * Turns a press on a stake tier into a table choice: it stores the boot and limits in the session,
 * checks the balance for the current tab and asks RoomFinder for a room. _SelectedIndex links the
 * steps, as the limits are read from the tier tables at that index. Tabs and tiers are redrawn
 * when player counts, configuration or save data change. The counts are asked for again at
 * intervals, except while the device is paused.
 */
#include "lobby/matching/TableSelector.h"

#include "lobby/LobbySounds.h"
#include "lobby/matching/RoomFinder.h"
#include "platform/device/Device.h"
#include "platform/engine/Format.h"
#include "platform/rooms/RoomClient.h"
#include "session/PlayerSave.h"

#include <numeric>

namespace zorvik {
namespace {

// In single precision, so that a balance a rounding error short of the amount still passes.
bool covers(double balance, double amount) {
    // A balance of 99.99999999 becomes 100 as a float and covers 100, while 99.99 does not.
    return float(amount) <= float(balance);
}

QString amountText(double amount) {
    // Whole amounts are shown without decimals, others with two: 200 gets none, 2.5 gets two.
    return grouped(amount, amount == std::floor(amount) ? 0 : 2);
}

int sum(const auto& counts) {
    // Adding in 64 bits keeps large counts from overflowing before the total is cut back to an
    // int.
    const qint64 total = std::accumulate(counts.begin(), counts.end(), qint64(0));
    return truncated(double(total));
}

} // namespace

TableSelector::TableSelector(const LobbyServices& services, RoomFinder& finder, LobbySounds& sounds)
    : Component(services.platform.scheduler), session_(services.session), rooms_(services.rooms),
      finder_(finder), sounds_(sounds) {
    PublicTab.onClick([this] { selectTab(eTable::Standard); });
    PrivateTab.onClick([this] { selectTab(eTable::Private); });
    FreeTab.onClick([this] { selectTab(eTable::Free); });
    for (int i = 0; i < tierCount; ++i) {
        tier(i).setParent(this);
        tier(i)._playNow.setObjectName("Tier" + QString::number(i));
        tier(i)._playNow.onClick([this, i] { SetBootAmount2(i); });
    }
    CloseDontHaveMoney.onClick([this] {
        sounds_.ClickCloseSound();
        Panel_DontHaveMoney.SetActive(false);
    });

    // A join by code moves to the private tab directly, without the click sound and the clearing
    // of pending requests that selectTab brings.
    connect(&finder, &RoomFinder::joiningByCode, this, [this] {
        tab_ = eTable::Private;
        redrawTabs();
    });
    connect(&session_.online, &PlayersOnline::countsChanged, this, &TableSelector::redrawTabs);
    connect(&session_.config, &ServerConfig::OnRefreshUIPotChaal, this, &TableSelector::redrawTiers);
    connect(&session_.save, &LocalSave::changed, this, &TableSelector::redrawTiers);
    // A pause cancels the next planned request; on return the counts are asked for at once, which
    // also starts the interval again.
    connect(&services.platform.device, &Device::pausedChanged, this, [this](bool paused) {
        if (paused)
            countsRefresh_.cancel();
        else
            requestPlayersOnline();
    });
}

void TableSelector::requestPlayersOnline() {
    session_.online.OnPlayersOnline("Public", 0);
    session_.online.OnPlayersOnline("Private", 1);
    session_.online.OnPlayersOnline("Free", 2);
    // Each round plans the next one, so a single call keeps the counts coming until countsRefresh_
    // is cancelled.
    countsRefresh_ = after(countsRefreshSeconds, [this] { requestPlayersOnline(); });
}

void TableSelector::selectTab(eTable tab) {
    // A request still waiting for the connection belongs to the earlier tab and must not seat the
    // player after the switch.
    finder_.clearPending();
    tab_ = tab;
    sounds_.ClickSound();
    redrawTabs();
    if ((tab == eTable::NoLimit || tab == eTable::Joker) && !rooms_.isConnected())
        finder_.whenConnected({});
}

void TableSelector::SetBootAmount2(int index) {
    if (index < 0 || index >= tierCount)
        return;
    // Without a connection the press is kept and repeated once the service is reached. In states
    // between the two, such as while connecting or in a room, it is ignored.
    if (rooms_.state() == RoomState::Disconnected)
        return finder_.whenConnected([this, index] { SetBootAmount2(index); });
    if (rooms_.state() != RoomState::ConnectedToMaster)
        return;
    // The index must be set before SetBootAmount, which leads to SetChaalLimit and its lookup by
    // this index.
    _SelectedIndex = index;
    SetBootAmount(session_.values.BootAmount[size_t(index)]);
}

void TableSelector::SetBootAmount(double amount) {
    session_.choice.bootAmount = amount;
    // The table id of an earlier choice must not go along with the new boot.
    session_.choice._TableId.clear();
    finder_.clearPending();
    onCashTab() ? chooseCashTable(amount) : chooseChipsTable(amount);
    sounds_.ClickSound();
}

void TableSelector::playLowestTier(eTable kind) {
    const bool hasTab = kind == eTable::Standard || kind == eTable::Private || kind == eTable::Free;
    // selectTab has to run before whenConnected, because it clears the pending operation and would
    // otherwise wipe the one queued below.
    if (hasTab)
        selectTab(kind);
    finder_.whenConnected([this, kind, hasTab] {
        if (hasTab)
            return SetBootAmount2(0);
        // A kind without a tab of its own takes the first tier's boot and limits and goes to the
        // room search directly.
        session_.choice.bootAmount = session_.values.BootAmount.front();
        takeLimitsOfBoot(session_.choice.bootAmount);
        finder_.CreateOrJoinGame(kind);
    });
}

void TableSelector::takeLimitsOfBoot(double boot) {
    // The boot has travelled as text. Tiers may share a boot, and then the chosen one stands.
    const TierTable& boots = session_.values.BootAmount;
    // Both boots are compared as formatted text, so a tiny difference left by the conversion
    // doesn't matter.
    const auto matches = [boot](double tierBoot) { return general(tierBoot) == general(boot); };
    const auto found = std::ranges::find_if(boots, matches);
    // With boots of 1, 5 and 5 and a room boot of 5, a selected index of 2 stays, while 0 moves to
    // 1, the first match. A boot found in no tier leaves the index alone.
    if (found != boots.end() && !matches(boots[size_t(_SelectedIndex)]))
        _SelectedIndex = int(found - boots.begin());
    SetChaalLimit();
}

// The pointers lead into tiers_, so the tiers still belong to this object and the pointers are
// good only as long as it lives.
QList<QObject*> TableSelector::tierObjects() {
    QList<QObject*> objects;
    for (StakeTier& each : tiers_)
        objects << &each;
    return objects;
}

void TableSelector::SetChaalLimit() {
    // The limits come from the same position as the selected boot, so the three tier tables must
    // keep the same order.
    session_.choice.chalLimit = session_.values.ChaalLimit[size_t(_SelectedIndex)];
    session_.choice.potLimit = session_.values.PotLimit[size_t(_SelectedIndex)];
    session_.messages.CustomDebugLog("pot limit is " + general(session_.choice.potLimit));
}

void TableSelector::chooseCashTable(double amount) {
    if (session_.values.UserNameValue.isEmpty())
        return emit userNameNeeded();
    const double balance = session_.save.GetCurrentMoney();
    // The limits are set before the money check, since the check needs the new pot limit. A boot
    // of 5 with a pot limit of 200 asks for a balance of at least 100.
    SetChaalLimit();
    if (!covers(balance, amount) || !covers(balance, session_.choice.potLimit / 2))
        return emit cashNeeded();
    if (tab_ == eTable::Standard)
        finder_.CreateOrJoinGame(eTable::Standard);
    else
        finder_.CreatePrivateRoom(eTable::Private);
}

void TableSelector::chooseChipsTable(double amount) {
    // Chips need to cover the boot alone; the pot limit plays no part here.
    if (!covers(session_.save.GetCurrentChips(), amount)) {
        TitleText_DontHaveMoney.text = "Out of Chips!!!";
        Text_DontHaveMoney.text =
            "You don't have enough chips to\n play game.\nPlease add cash to play the game.";
        return Panel_DontHaveMoney.SetActive(true);
    }
    SetChaalLimit();
    if (tab_ == eTable::Free)
        finder_.CreateOrJoinGame(eTable::Free);
}

void TableSelector::redrawTabs() {
    // The selected flags must be up to date before redrawTiers, which picks the player counts by
    // them.
    PublicTab.selected = tab_ == eTable::Standard;
    PrivateTab.selected = tab_ == eTable::Private;
    FreeTab.selected = tab_ == eTable::Free;
    PublicTab.total = sum(session_.online.PublicPlayerData);
    PrivateTab.total = sum(session_.online.PrivatePlayerData);
    FreeTab.total = sum(session_.online.FreePlayerData);
    PrivateRoomCode.SetActive(PrivateTab.selected);
    redrawTiers();
}

void TableSelector::redrawTiers() {
    const StaticValues& values = session_.values;
    const double balance = session_.save.GetCurrentMoney();
    // If none of the three tabs is selected there are no counts, and the rows keep their earlier
    // player numbers and busy marks.
    const int* counts = PublicTab.selected    ? session_.online.PublicPlayerData.data()
                        : PrivateTab.selected ? session_.online.PrivatePlayerData.data()
                        : FreeTab.selected    ? session_.online.FreePlayerData.data()
                                              : nullptr;
    for (size_t i = 0; i < tiers_.size(); ++i) {
        StakeTier& row = tiers_[i];
        row.ChipsText.text = general(values.BootAmount[i]) + "\nChips";
        row.PotLimitText.text =
            "Pot limit " + QString(onCashTab() ? "₹" : "") + amountText(values.PotLimit[i]);
        // Off the cash tabs each tier counts as affordable. On them the balance must reach both
        // the boot and half the pot limit.
        row.affordable = !onCashTab() || (values.BootAmount[i] <= double(float(balance)) &&
                                          covers(balance, values.PotLimit[i] / 2));
        // Only the label changes: a press on "Add Cash" takes the same path as "Play Now", and the
        // money check there decides what follows.
        row._playNow.text = row.affordable ? "Play Now" : "Add Cash";
        if (counts) {
            row.PlayersOnline.text = QString::number(counts[i]) + " Players Online";
            row.busy = counts[i] > 0;
        }
    }
}

} // namespace zorvik
