/*
 * Plays rounds of Andar Bahar with two or three clients in virtual time and checks what each of
 * them shows. Bets go in through the board's signal, and the tests then read the seats, the
 * master's round and the backend. Side 1 is Andar and -1 is Bahar, and the balances of 1000 move
 * at the table while the wallet stays as it was.
 */
#include "tests/tablekit/TableFixture.h"

namespace zorvik::test {
namespace {

class AndarBahar : public TableFixture {
protected:
    AndarBahar() {
        choice = tableOf(eTable::AndarBahar);
        startHand(2);
    }
    AndarBaharBoard& board(int index) { return client(index).table->view.andarBahar; }
    /// Waits for the client's betting turn.
    void bet(int index, int side, int amount) {
        // A bet sent before the bar is active would not be in the client's turn, so the wait comes
        // first.
        ASSERT_TRUE(world.runUntil([&] { return board(index).BetBar.active(); }));
        emit board(index).betPlaced(side, amount);
        world.advance(0.1);
    }
    double money(int index) { return seatOf(client(index)).Money; }
};

TEST_F(AndarBahar, TheBalanceMovesByTheAmountShownAndTheWalletStays) {
    bet(0, 1, 10);
    bet(1, -1, 20);
    bet(0, -1, 4);
    // 1000 - 10 - 4 = 986: bets on both sides add up.
    EXPECT_EQ(money(0), 986);
    // The other player lets its second turn run out.
    ASSERT_TRUE(world.runUntil([this] { return board(1).winner != 0; }, 90));

    const ManagerInfo& round = master().table->managerInfo;
    const int side = board(1).winner;
    // The deal ends with the card that matches the joker's rank, and its side wins.
    EXPECT_EQ((side > 0 ? round.AndarCards : round.BaharCards).last().rankCard, round.JokerCard.rankCard);
    // If Andar wins, the 10 returns as 20 against 14 staked, which is 6 won. If Bahar wins, the 4
    // returns as 8, which is 6 lost.
    EXPECT_EQ(client(0).controls().textLocalInfo.text(), side > 0 ? "Win: 6" : "Lose: -6");
    EXPECT_EQ(client(1).controls().textLocalInfo.text(), side > 0 ? "Lose: -20" : "Win: 20");

    // Long enough for the payout and for the next round to begin with empty sides.
    world.advance(7.5);
    EXPECT_EQ(money(0), 1000 + 6 * side);
    EXPECT_EQ(money(1), 1000 - 20 * side);
    EXPECT_TRUE(round.AndarCards.isEmpty() && board(1).andar().isEmpty() && board(1).BetBar.active);
    EXPECT_EQ(client(1).session.save.GetCurrentMoney(), 1000);
    EXPECT_TRUE(world.backend.bets().empty());
    expectAgreement();
}

TEST_F(AndarBahar, ABetThatCannotBePaidOrComesTwiceIsNotPlaced) {
    // One more than the balance of 1000. The refused bet still uses up the turn, so the affordable
    // 5 that follows is not placed either.
    bet(1, 1, 1001);
    emit board(1).betPlaced(1, 5);
    world.settle();
    EXPECT_TRUE(seatOf(client(1)).IsFinished);
    EXPECT_EQ(seatOf(client(1)).AndarBet, 0);
    EXPECT_EQ(money(1), 1000);
}

TEST_F(AndarBahar, ANewMasterReturnsTheBetsAndStartsAgain) {
    bet(0, 1, 10);
    bet(1, -1, 20);
    // Pausing the master's app hands its role to client 1, which gives back the 10 and the 20 and
    // returns to step 1.
    emit client(0).device.pausedChanged(true);
    world.advance(2.5);
    EXPECT_EQ(client(1).table->managerInfo.CurrentGameStep, 1);
    EXPECT_EQ(money(0), 1000);
    EXPECT_EQ(money(1), 1000);
    expectAgreement();
}

TEST_F(AndarBahar, ANewcomerSeesTheCardsDealtSoFarAndNobodyAsBlind) {
    bet(0, 1, 10);
    bet(1, -1, 20);
    const TableClient& newcomer = join();
    world.settle();
    ASSERT_EQ(board(0).andar().size(), 1);
    EXPECT_EQ(board(2).joker(), board(0).joker());
    EXPECT_EQ(board(2).andar() + board(2).bahar(), board(0).andar() + board(0).bahar());
    // An empty status: the newcomer must not label anyone as blind in a game without blind play.
    EXPECT_EQ(newcomer.table->seats.withUserId(client(0).id)->myUI->status(), "");
}

TEST_F(AndarBahar, ANewcomerSeatedByANewMasterTakesItsReturnedBalance) {
    ASSERT_TRUE(world.runUntil([&] { return board(1).BetBar.active(); }));
    // The newcomer hears the balance that the bet leaves, and then the one that the new master returns.
    const TableClient& newcomer = enterSlowly();
    emit board(1).betPlaced(-1, 20);
    world.advance(0.05);
    emit client(0).device.pausedChanged(true);
    ASSERT_TRUE(world.runUntil([&] { return newcomer.seat() != nullptr; }, 5));
    // The newcomer hears 980 and then 1000, and the later one must stand.
    EXPECT_EQ(newcomer.table->seats.withUserId(client(1).id)->playerData.Money, 1000);
    expectAgreement();
}

TEST_F(AndarBahar, TheRoundDoesNotWaitForAPlayerWhoHasLeft) {
    bet(0, 1, 10);
    client(1).leave();
    world.settle();
    // Client 1 never bet, yet the round moves on to step 2.
    EXPECT_EQ(master().table->managerInfo.CurrentGameStep, 2);
}

} // namespace
} // namespace zorvik::test
