/*
 * Builds the parts of one client's table and links them: device keys, chat, side-show panel and
 * countdown are all connected in the constructor. Chairs are found by name or by the seat they
 * show, and their places on screen are worked out from their fixed order. When the countdown
 * starts or the application returns, its remaining time is handed to the chairs.
 */
#include "table/view/TableView.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/rooms/RoomClient.h"
#include "session/PlayerSave.h"
#include "table/protocol/Amounts.h"

namespace zorvik {

// The order of declaration matters: `hud` comes before the parts that keep its sounds, and
// `localPlayer` before `andarBahar`, which receives it.
TableView::TableView(Platform& platform, PlayerSave& session, RoomClient& rooms)
    : hud(platform, session.choice, rooms), localPlayer(platform, session, hud.sounds),
      andarBahar(localPlayer, hud.sounds), countdown(platform.scheduler, rooms), rooms_(rooms),
      kind_(session.choice.currentTable) {
    // An object with a parent is not taken over by the QML engine. As members they are destroyed
    // before the `QObject` base deletes its children, so none is freed twice.
    for (QObject* part : std::initializer_list<QObject*>{&hud, &localPlayer, &andarBahar})
        part->setParent(this);
    for (int i = 0; i < chairCount; ++i) {
        chairs_[i] = std::make_unique<PlayerUI>(platform, hud.sounds, kind_, i);
        chair(i).setParent(this);
        // Compared when the signal arrives, since the local player may have changed chairs by
        // then.
        connect(&chair(i), &PlayerUI::sideShowClosed, this, [this, i] {
            if (&chair(i) == ownChair())
                localPlayer.PanelAcceptOff();
        });
    }
    connect(&localPlayer.chat, &TableChat::said, this, [this](int, const QString& text) {
        if (PlayerUI* own = ownChair())
            own->showChat(text);
    });
    localPlayer.leave.homeButton.onClick([this] { OnHomeButton(); });
    connect(&platform.device, &Device::backPressed, this, &TableView::OnHomeButton);
    connect(&platform.device, &Device::homePressed, this, &TableView::OnHomeButton);
    connect(&platform.device, &Device::pausedChanged, this, &TableView::OnApplicationPause);
    connect(&countdown, &CountdownTimer::started, this, &TableView::followCountdown);
    platform.device.keepScreenAwake();
}

PlayerUI* TableView::chairNamed(const QString& name) {
    const auto found = std::ranges::find(chairs_, name, [](const auto& each) { return each->objectName(); });
    return found == chairs_.end() ? nullptr : found->get();
}

PlayerUI* TableView::ownChair() {
    const auto found = std::ranges::find(chairs_, localPlayer.seat(), &PlayerUI::currentPlayer);
    // Without a seat the search would match the first empty chair, whose player is null too.
    return localPlayer.seat() && found != chairs_.end() ? found->get() : nullptr;
}

void TableView::ReorderChairsPositionsOnTable(int idOrder) {
    // The given chair lands on `ownPosition` and the others follow in order. With five chairs and
    // `idOrder` 4, chair 0 comes one place after it; adding `chairCount` keeps the remainder from
    // going negative.
    for (int i = 0; i < chairCount; ++i)
        chair(i).EnableSlot((i + ownPosition - idOrder + chairCount) % chairCount);
}

QList<QObject*> TableView::chairObjects() const {
    QList<QObject*> objects;
    for (const auto& each : chairs_)
        objects << each.get();
    return objects;
}

bool TableView::cash() const {
    return isCashTable(kind_);
}

void TableView::OnHomeButton() {
    hud.sounds.OnHomeSound();
    // A seated player is asked through the leave panel, one who is only in the room leaves it at
    // once, and without a room only the lobby is left.
    if (localPlayer.seat())
        localPlayer.leave.OnOpenLeaveGamePanel();
    else if (rooms_.inRoom())
        rooms_.leaveRoom(true);
    else
        emit lobbyRequested();
}

void TableView::OnApplicationPause(bool paused) {
    if (paused)
        return;
    // On return an open side-show question is put away and the ring is set to the countdown's
    // present time.
    localPlayer.PanelAcceptOff();
    followCountdown();
}

void TableView::followCountdown() {
    if (!countdown.isTimerRunning())
        return;
    for (const auto& each : chairs_)
        each->OnCountdownTimerHasUpdated(countdown.TimeRemaining());
}

} // namespace zorvik
