#pragma once

#include "tests/tablekit/TableClient.h"

#include <gtest/gtest.h>

#include <deque>

namespace zorvik::test {

/// "2c 10h As", with "*" for the joker.
Hand handOf(const QString& cards);

/// Real clients at one table, under virtual time. Client 0 creates the room and is the first master.
class TableFixture : public testing::Test {
protected:
    explicit TableFixture(quint64 seed = 1);

    static constexpr auto chaal = &LocalPlayer::ChaalButton;
    static constexpr auto pack = &LocalPlayer::PackButton;
    static constexpr auto show = &LocalPlayer::ShowButton;
    static constexpr auto plus = &LocalPlayer::IncreaseBet;

    /// One more player goes to the table and sits down.
    TableClient& join(double rupees = 1000, const QString& name = {});
    /// One more player enters the room over a slow link, so that it hears what is said at the table before
    /// it knows the chairs; it has none yet.
    TableClient& enterSlowly();
    /// Seats that many players and runs to the first turn.
    void startHand(int players);

    TableClient& client(int index) { return clients.at(index); }
    TableClient& master();
    /// Runs until somebody holds the turn, and until everybody knows.
    TableClient& turnHolder();
    /// Runs until `who` holds the turn; the others chaal.
    void playUntilTurnOf(TableClient& who);
    /// The player whose turn comes before that of `who`.
    TableClient& before(TableClient& who);
    /// The turn holder presses a button of the action bar; returns who that was.
    TableClient& press(Button LocalPlayer::*button);
    /// The turn holder and the two before it see their cards, and it asks for a side show. Returns the
    /// requester and the receiver.
    std::pair<TableClient&, TableClient&> askSideShow();
    /// Replaces the cards of a seat on every client.
    void giveHand(const QString& userId, const QString& cards);
    /// Runs until the pot has gone and the backend has answered.
    void finishHand();

    /// The master's copy of a seat.
    PlayerData& seatOf(const TableClient& who) {
        return master().table->seats.withUserId(who.id)->playerData;
    }
    QString infoLine(int index = 1) { return client(index).table->view.hud.textGlobalInfo.text; }
    double pot() { return master().table->managerInfo.totalPot; }
    double wallet(const QString& userId) { return standin::inRupees(world.backend.balances(userId).total()); }
    /// The betting events posted for a user, as "Boot -1", "Pack", "Winner 3".
    QStringList posts(const QString& userId);
    /// All clients see the same table, and on a cash table each seat's balance is its wallet.
    void expectAgreement();

    World world;
    TableChoice choice = tableOf(eTable::Standard);
    std::deque<TableClient> clients;
};

} // namespace zorvik::test
