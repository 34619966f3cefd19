#pragma once

#include "lobby/LobbyServices.h"
#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"
#include "session/eTable.h"

namespace zorvik {

class LobbySounds;
class RoomFinder;

/// One of the twelve stakes. The play button reads "Add Cash" when the balance is too low for it.
class StakeTier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_CONTROL(Label, ChipsText)
    ZORVIK_CONTROL(Label, PlayersOnline)
    ZORVIK_CONTROL(Label, PotLimitText)
    ZORVIK_CONTROL(Button, _playNow)
    ZORVIK_VALUE(bool, affordable)
    ZORVIK_VALUE(bool, busy)

public:
    using QObject::QObject;
};

/// A tab's button, with the number of people at its tables.
class LobbyTab : public Button {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    ZORVIK_VALUE(bool, selected)
    ZORVIK_VALUE(int, total)

public:
    using Button::Button;
};

/// The tabs and stake tiers, and the checks between a tap on a tier and the search for a room.
class TableSelector : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<QObject*> tiers READ tierObjects CONSTANT)
    ZORVIK_CONTROL(LobbyTab, PublicTab, "Public")
    ZORVIK_CONTROL(LobbyTab, PrivateTab, "Private")
    ZORVIK_CONTROL(LobbyTab, FreeTab, "Free")
    ZORVIK_CONTROL(Panel, PrivateRoomCode, Shown::No)
    ZORVIK_CONTROL(Panel, Panel_DontHaveMoney, Shown::No)
    ZORVIK_CONTROL(Label, TitleText_DontHaveMoney)
    ZORVIK_CONTROL(Label, Text_DontHaveMoney)
    ZORVIK_CONTROL(Button, CloseDontHaveMoney, "OK")

public:
    static constexpr int tierCount = 12;
    /// Others come and go unseen, so the counts are asked again this often while the lobby is in front.
    static constexpr double countsRefreshSeconds = 20;

    TableSelector(const LobbyServices& services, RoomFinder& finder, LobbySounds& sounds);

    /// Asks now, and again every `countsRefreshSeconds` until the app goes to the background.
    void requestPlayersOnline();
    /// Standard, Private and Free have a tab on screen; on NoLimit and Joker a tier joins nothing.
    void selectTab(eTable tab);
    /// A tap on a tier.
    void SetBootAmount2(int index);
    void SetBootAmount(double amount);
    /// Goes to a table of any kind, also one that has no tab.
    void playLowestTier(eTable kind);
    /// The limits of the tier with this boot, or else of the tier chosen last.
    void takeLimitsOfBoot(double boot);

    StakeTier& tier(int index) { return tiers_.at(size_t(index)); }
    QList<QObject*> tierObjects();

signals:
    void userNameNeeded();
    void cashNeeded();

private:
    void SetChaalLimit();
    void chooseCashTable(double amount);
    void chooseChipsTable(double amount);
    bool onCashTab() const { return tab_ == eTable::Standard || tab_ == eTable::Private; }
    void redrawTabs();
    void redrawTiers();

    PlayerSave& session_;
    RoomClient& rooms_;
    RoomFinder& finder_;
    LobbySounds& sounds_;
    std::array<StakeTier, tierCount> tiers_;
    eTable tab_ = eTable::None;
    int _SelectedIndex = 0;
    Task countsRefresh_;
};

} // namespace zorvik
