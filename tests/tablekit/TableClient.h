#pragma once

#include "table/round/ZeviVorudTable.h"
#include "tests/support/Player.h"

namespace zorvik::test {

inline constexpr auto testRoom = "table";

/// A signed-in player with a connection to the room service, who goes to a table as the app would: the
/// table is made on joining the room and destroyed on leaving it.
class TableClient : public Player {
public:
    TableClient(World& world, const Account& account);
    /// Started again on the disk of an earlier run.
    TableClient(World& world, const Account& account, std::shared_ptr<Disk> disk,
                const QString& verificationId);

    /// Joins the test room, or creates it. Nothing happens while the room is closed.
    void goToTable(const TableChoice& choice);
    void leave();

    /// The own seat; null until it has a chair.
    Seat seat() const;
    bool holdsTurn() const { return seat() && seat()->playerData.IsLocalPlayer; }
    LocalPlayer& controls() const { return table->view.localPlayer; }
    void see() const { seat()->myUI->SeeButton.click(); }

    const QString id;
    RoomClient rooms;
    std::unique_ptr<ZeviVorudTable> table;

private:
    void listen();

    Component tasks_;
    bool wantsTable_ = false;
};

/// A table with a boot of 1, a chaal limit of 128 and a pot limit of 1024.
TableChoice tableOf(eTable kind, double boot = 1, double chalLimit = 128, double potLimit = 1024);

/// What two clients at one table disagree on, in words; empty when they agree.
QString disagreement(const ZeviVorudTable& one, const ZeviVorudTable& other);

} // namespace zorvik::test
