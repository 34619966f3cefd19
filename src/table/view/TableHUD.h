#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Controls.h"
#include "table/view/TableSounds.h"

namespace zorvik {

class Device;
class RoomClient;
struct TableChoice;
struct TableInfo;

/// The limits, the pot, the info line, the room's codes and the table's sounds.
class TableHUD : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    TableHUD(Platform& platform, TableChoice& choice, RoomClient& rooms);

    /// The boot and the three limits.
    void showLimits(const TableInfo& table);
    void TotalBoot(double pot);
    /// Shown for 1.2 s.
    void SetTextGlobalInfo(const QString& text);
    /// Stays until it is cleared or replaced.
    void SetGameRunningGlobalInfo(const QString& text);
    void ClearTextGlobalInfo();
    void UpdateShareIconForMasterOnlyInPrivate();
    /// Call when the table choice's `NewRoomName` has changed.
    void showRoundCode();

    TableSounds sounds;

    ZORVIK_CONTROL(Label, totalBet, "0.00")
    ZORVIK_CONTROL(Label, bootAmount)
    ZORVIK_CONTROL(Label, blindLimit)
    ZORVIK_CONTROL(Label, chalLimit)
    ZORVIK_CONTROL(Label, potLimit)
    ZORVIK_CONTROL(Label, textGlobalInfo, Shown::No)
    ZORVIK_CONTROL(Label, ShareCodeText)
    /// The code by which friends join a private table.
    ZORVIK_CONTROL(Label, PrivateCode)
    ZORVIK_CONTROL(Button, ShareButton)
    ZORVIK_CONTROL(Button, CopyCodeButton)
    ZORVIK_CONTROL(Toggle, SoundButton)
    ZORVIK_CONTROL(Toggle, VibrateButton)
    /// Decides the height of the heap of chips.
    ZORVIK_VALUE(double, potInBoots)

private:
    void OnRoomShareClicked();
    void DeactivateTextInfo();

    Device& device_;
    TableChoice& choice_;
    RoomClient& rooms_;
    Task hideInfo_;
};

} // namespace zorvik
