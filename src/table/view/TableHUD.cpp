/*
 * Writes the table's figures and codes into labels and passes button presses on to the sounds and
 * the device. The table choice is held by reference, so a room name taken over here is also the
 * one that is copied and shared later. The info line has one pending task, `hideInfo_`, which each
 * new text cancels.
 */
#include "table/view/TableHUD.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/engine/Format.h"
#include "platform/rooms/RoomClient.h"
#include "session/TableChoice.h"
#include "table/protocol/TableInfo.h"

namespace zorvik {

TableHUD::TableHUD(Platform& platform, TableChoice& choice, RoomClient& rooms)
    : Component(platform.scheduler), sounds(platform), device_(platform.device), choice_(choice),
      rooms_(rooms) {
    // Set before the signals are connected, so taking over the stored state cannot flip the
    // preference.
    SoundButton.isOn = sounds.soundOn();
    VibrateButton.isOn = sounds.vibrateOn();
    connect(&SoundButton, &Toggle::toggled, this, [this] { sounds.toggleSound(); });
    connect(&VibrateButton, &Toggle::toggled, this, [this] { sounds.toggleVibration(); });
    ShareButton.onClick([this] { OnRoomShareClicked(); });
    CopyCodeButton.onClick([this] {
        device_.copyToClipboard(choice_.FullRoomName);
        device_.showToast("Table code copied");
    });

    // Goes first because it may refresh `FullRoomName`, which the next line shows; `showRoundCode`
    // then replaces that with `NewRoomName` on every table but Joker.
    UpdateShareIconForMasterOnlyInPrivate();
    ShareCodeText.text = choice_.FullRoomName;
    showRoundCode();
}

void TableHUD::showLimits(const TableInfo& table) {
    // The blind limit decides for the other two as well: at 0 all three read "NO LIMIT", whatever
    // amounts the table carries.
    const auto limit = [&](double value) { return table.blindLimit > 0 ? f2(value) : "NO LIMIT"; };
    bootAmount.text = f2(table.startBoot);
    // A number of blind turns, not an amount.
    blindLimit.text = table.blindLimit > 0 ? QString::number(qRound(table.blindLimit)) : "NO LIMIT";
    chalLimit.text = limit(table.chalLimit);
    potLimit.text = limit(table.potLimit);
}

void TableHUD::TotalBoot(double pot) {
    totalBet.text = f2(pot);
    // A pot of 50 at a boot of 10 counts as 5 boots; with no boot the pot itself is taken, which
    // avoids a division by zero.
    potInBoots = choice_.bootAmount > 0 ? pot / choice_.bootAmount : pot;
}

void TableHUD::SetTextGlobalInfo(const QString& text) {
    SetGameRunningGlobalInfo(text);
    // Must follow the call above, which cancels the pending task. Of two texts one second apart,
    // the second is thus hidden 1.2 s after its own start.
    hideInfo_ = after(1.2, [this] { DeactivateTextInfo(); });
}

void TableHUD::SetGameRunningGlobalInfo(const QString& text) {
    // Otherwise the timer of an earlier short text would hide this one.
    hideInfo_.cancel();
    textGlobalInfo.text = text;
    textGlobalInfo.SetActive(true);
}

void TableHUD::ClearTextGlobalInfo() {
    textGlobalInfo.text = "";
    DeactivateTextInfo();
}

void TableHUD::DeactivateTextInfo() {
    textGlobalInfo.SetActive(false);
}

void TableHUD::UpdateShareIconForMasterOnlyInPrivate() {
    if (rooms_.inRoom())
        choice_.FullRoomName = rooms_.room().name;
    const bool isPrivate = choice_.currentTable == eTable::Private;
    PrivateCode.text = choice_.FullRoomName;
    PrivateCode.SetActive(isPrivate);
    ShareButton.SetActive(isPrivate && rooms_.isMaster());
    // The creator stops being master by minimising the window, say to pass the code on.
    CopyCodeButton.SetActive(isPrivate);
}

void TableHUD::showRoundCode() {
    if (choice_.currentTable != eTable::Joker)
        ShareCodeText.text = choice_.NewRoomName;
}

void TableHUD::OnRoomShareClicked() {
    device_.share(
        {.text = " Join me in Zorvik .My private room code is " + choice_.FullRoomName, .title = "Share"});
}

} // namespace zorvik
