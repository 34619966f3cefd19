/*
 * Plays whole hands of the card game between several clients in simulated time and checks what
 * each of them ends up with. Apart from one check of the stake arithmetic, the tests seat clients,
 * let the turn holder act through press, and move the world's clock so that calls and backend
 * answers arrive. Each client has its own copy of the seats and the pot, while the master's copy
 * drives the hand. Assertions made before the clock has moved would read copies that have not
 * heard the news yet. Most tests therefore settle or advance first and end by checking that the
 * copies agree.
 */
#include "table/round/Stakes.h"
#include "tests/tablekit/TableFixture.h"

#include <gmock/gmock.h>

namespace zorvik::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Tests keep references to earlier clients while join() adds more, so the container behind clients
// must not move its elements as it grows.
class Round : public TableFixture {
protected:
    // Reads the viewer's own copy of the owner's seat, so the answer can differ between viewers.
    // The first card stands for the whole hand.
    static bool showsFace(TableClient& viewer, TableClient& owner) {
        return viewer.table->seats.withUserId(owner.id)->myUI->card(0).faceUp;
    }

    // BeforeADealThatEndsTheHand also tops up before the end. It differs from BeforeTheEnd in
    // stopping while the boot is being collected and in ending the hand by a leave instead of a
    // pack.
    enum class TopUp { BeforeTheEnd, AfterTheEnd, BeforeADealThatEndsTheHand };

    /// A seat sits a hand out for want of money; its owner tops up and tells its balance before the next
    /// hand places the seats, on the copies that hear it before the end of the hand too early to place it.
    void sitOutAndTopUp(TopUp when) {
        join();
        TableClient& other = join();
        // 500 is too little to be dealt in: a later test shows that even 511.99 sits out at the
        // default table.
        TableClient& low = join(500);
        if (when == TopUp::BeforeADealThatEndsTheHand)
            ASSERT_TRUE(world.runUntil([this] { return master().table->managerInfo.isGivingBoot == 1; }));
        else
            turnHolder();
        // A failed ASSERT returns from this helper only, not from the test that called it, so
        // callers should do nothing after the call that relies on its success.
        ASSERT_FALSE(seatOf(low).isInGame());
        // Its own copy had placed it in the game by a balance that the master heard only after the boot,
        // which then left it in the room there; the others hold it out of limit.
        low.seat()->playerData.playerType = ePlayerType::PlayerInRoom;
        // The order matters: the backend gets the money, the refresh asks for it, and half a
        // second lets the answer arrive. Only then does the owner's copy take the balance and tell
        // it to the others.
        const auto topUp = [&] {
            world.backend.fund(low.id, {.deposit = 50000});
            low.session.wallet.RefreshCoins();
            world.advance(0.5);
            low.seat()->playerData.Money = wallet(low.id);
            low.seat()->shareBalance();
        };
        if (when != TopUp::AfterTheEnd)
            topUp();
        // Leaving during the deal leaves the master alone in the hand, the winner before its cards are out.
        if (when == TopUp::BeforeADealThatEndsTheHand)
            other.leave();
        else
            press(pack);
        // An empty pot is the sign that the hand has been paid out.
        ASSERT_TRUE(world.runUntil([this] { return pot() == 0; }));
        if (when == TopUp::AfterTheEnd)
            topUp();
        world.advance(0.5);
        // Makes sure that the next deal has not begun, so the seats checked below were placed
        // after this hand and not by a new boot.
        ASSERT_EQ(master().table->managerInfo.isGivingBoot, 0);
        // A client that has left has no table any more, as the other player in the deal case, and
        // is passed over.
        for (TableClient& viewer : clients)
            EXPECT_TRUE(!viewer.table || viewer.table->seats.withUserId(low.id)->playerData.isInGame())
                << viewer.id.toStdString();
        expectAgreement();
    }
};

TEST(Stakes, FollowTheHighestBlindAndSeenStakes) {
    const std::pair<StakeSituation, double> cases[] = {
        {{false, 1, 1, 0, 1, 0}, 1}, {{true, 1, 1, 1, 1, 0}, 2},           {{false, 1, 1, 4, 1, 0}, 2},
        {{true, 2, 5, 2, 1, 8}, 8},  {{true, 2, 2, 3, 1, 0}, 3},           {{false, 3, 3, 4, 1, 0}, 3},
        {{false, 0, 0, 0, 1, 0}, 1}, {{false, .01, .01, .05, .01, 0}, .03}};
    // The last case halves a seen stake of 0.05 to 0.025 and expects 0.03, a whole hundredth. The
    // comparison allows for the last bits of a double.
    for (const auto& [situation, stake] : cases)
        EXPECT_DOUBLE_EQ(stakeForTurn(situation), stake);
    // Seeing doubles a stake of 10 to 20, a second argument of 30 lifts it to 30, and a third of
    // 25 caps it there. A zero in either place has no effect.
    EXPECT_EQ(stakeOnSeeing(10, 0, 0), 20);
    EXPECT_EQ(stakeOnSeeing(10, 30, 0), 30);
    EXPECT_EQ(stakeOnSeeing(10, 30, 25), 25);
}

TEST_F(Round, TwoPlayersPlayToAShowAndTheWalletsFollow) {
    startHand(2);
    TableClient& first = turnHolder();
    TableClient& second = before(first);
    giveHand(first.id, "2c 5d 9h");
    giveHand(second.id, "Kc Kd 3h");
    // With two players, this picks the one who is not the master, so the flags below are those
    // that came over the wire.
    press(chaal);
    // The chaal's last broadcast says that it is over; the next one comes only a second later.
    const ManagerInfo& mirrored = (&master() == &first ? second : first).table->managerInfo;
    EXPECT_FALSE(mirrored.isChaalPlayer || mirrored.isChaalPlayerUpdateBoot);
    EXPECT_EQ(mirrored.totalPot, 3);
    second.see();
    press(plus);
    press(chaal);
    // Two boots of 1, the blind 1 and the raised 4 make 7. The blind player then pays half of 4
    // for the show, which brings the pot to 9.
    EXPECT_EQ(pot(), 7);
    press(show);
    EXPECT_TRUE(showsFace(first, second));
    finishHand();

    EXPECT_THAT(posts(first.id), ElementsAre("Boot -1", "Blind -1", "Blind -2", "Pack On Side Show"));
    EXPECT_THAT(posts(second.id), ElementsAre("Boot -1", "Chaal -4", "Winner 9"));
    // 1000 less the boot of 1 and the chaal of 4, plus the pot of 9.
    EXPECT_EQ(wallet(second.id), 1004);
    EXPECT_DOUBLE_EQ(second.session.save.GetExp(), 0.9);
    EXPECT_EQ(second.http.sentTo("save_carduser").size(), 1u);
    expectAgreement();
}

TEST_F(Round, TheNextHandComesAfterTheCountdownWithANewDealerAndId) {
    startHand(3);
    // A copy and not a reference, because the next hand overwrites the master's record and the old
    // dealer and ids are compared below.
    const ManagerInfo hand = master().table->managerInfo;
    EXPECT_EQ(before(turnHolder()).id, hand.CurrentDIcon);
    press(pack);
    press(pack);
    ASSERT_TRUE(world.runUntil([this] { return pot() == 0; }));
    world.advance(6.5);
    EXPECT_EQ(infoLine(), "Next Game starts in 7 sec");
    world.advance(6);
    EXPECT_EQ(infoLine(), "Next Game starts in 1 sec");
    EXPECT_FALSE(master().controls().leave.homeButton.interactable);
    world.advance(1);
    EXPECT_EQ(pot(), 3);

    // Read from a client that is not the master, which shows that the new dealer and id have also
    // been sent out.
    const ManagerInfo& next = client(2).table->managerInfo;
    EXPECT_EQ(before(turnHolder()).id, next.CurrentDIcon);
    EXPECT_NE(next.CurrentDIcon, hand.CurrentDIcon);
    EXPECT_NE(next.CurrentRoomID, hand.CurrentRoomID);
    EXPECT_EQ(next.GameRoom_2, hand.GameRoom_2 + 2);
    EXPECT_TRUE(master().controls().leave.homeButton.interactable);
    EXPECT_EQ(posts(client(2).id).count("Game Start"), 1);
    expectAgreement();
}

TEST_F(Round, TheFourthBlindTurnTurnsTheCardsUpAndDoublesTheStakeOnce) {
    startHand(2);
    // Six moves are three blind turns for each of the two, so the next holder begins its fourth.
    for (int turn = 0; turn < 6; ++turn)
        press(chaal);
    TableClient& forced = turnHolder();
    EXPECT_TRUE(seatOf(forced).IsSeenCard);
    // Doubled once from 1. A second doubling, for the forced look and again for the turn, would
    // give 4.
    EXPECT_EQ(seatOf(forced).currentBootPlayer, 2);
    EXPECT_EQ(forced.controls().textLocalInfo.text(), "Blind Limit  4 turns");
    expectAgreement();
}

TEST_F(Round, AnUnansweredTurnIsPackedOnce) {
    startHand(3);
    TableClient& idle = turnHolder();
    world.advance(25);
    EXPECT_TRUE(idle.holdsTurn());
    world.advance(4);
    // The exact list also proves that the time-out packs once and takes no stake.
    EXPECT_THAT(posts(idle.id), ElementsAre("Boot -1", "Pack"));
    EXPECT_EQ(infoLine(2), seatOf(idle).NamePlayer + " ran out of time");
    EXPECT_NE(&turnHolder(), &idle);
    expectAgreement();
}

TEST_F(Round, ThePotLimitEndsTheBettingAndOnlyASeatInTheHandCanWin) {
    // The pot limit is 6: four boots make 4, the pack adds nothing, and two blind chaals of 1
    // reach it.
    choice = tableOf(eTable::Standard, 1, 128, 6);
    startHand(4);
    TableClient& packed = press(pack);
    giveHand(packed.id, "Ac Ad Ah");
    TableClient& best = turnHolder();
    giveHand(best.id, "Kc Kd Kh");
    // The newcomer joins in mid-hand and gets aces too, so both it and the packed seat would beat
    // the kings if they were counted.
    giveHand(join().id, "Ac Ad As");
    press(chaal);
    press(chaal);
    EXPECT_EQ(infoLine(), " Pot limit");
    world.advance(3.5);
    EXPECT_EQ(pot(), 6);
    EXPECT_TRUE(showsFace(packed, best));
    // The packed player sees the winner's cards, but its own stay hidden from the winner.
    EXPECT_FALSE(showsFace(best, packed));
    finishHand();
    EXPECT_THAT(posts(best.id), Contains("Winner 6"));
    expectAgreement();
}

TEST_F(Round, AnAcceptedSideShowIsPrivateAndATieGoesAgainstTheRequester) {
    // All three share one name, so anything that told seats apart by name instead of id would go
    // wrong here.
    for (int i = 0; i < 3; ++i)
        join(1000, "namesake");
    turnHolder();
    const auto [requester, receiver] = askSideShow();
    TableClient& third = before(receiver);
    // Both hold a pair of fours with a nine, a full tie, which the requester loses.
    giveHand(requester.id, "4c 4d 9h");
    giveHand(receiver.id, "4h 4s 9c");
    receiver.controls().AcceptSide.click();
    world.settle();
    EXPECT_TRUE(showsFace(requester, receiver) && showsFace(receiver, requester));
    EXPECT_FALSE(showsFace(requester, third) || showsFace(receiver, third) || showsFace(third, receiver));

    EXPECT_EQ(&turnHolder(), &third);
    EXPECT_TRUE(seatOf(requester).IsPacked);
    EXPECT_FALSE(seatOf(receiver).IsPacked);
    EXPECT_THAT(posts(requester.id), ElementsAre("Boot -1", "Chaal -2"));
    expectAgreement();
}

TEST_F(Round, ADeclinedOrIgnoredSideShowCostsTheStakeAndPassesTheTurn) {
    startHand(3);
    const auto [requester, receiver] = askSideShow();
    receiver.controls().DeclineSide.click();
    world.settle();
    EXPECT_EQ(infoLine(), seatOf(receiver).NamePlayer + " rejected side show");
    EXPECT_EQ(&before(turnHolder()), &requester);

    // The holder now follows the first requester, so its side show asks that player, who lets it
    // run out.
    press(show);
    world.advance(15);
    EXPECT_TRUE(master().table->managerInfo.isSideShowReceiver);
    EXPECT_EQ(&turnHolder(), &receiver);
    EXPECT_FALSE(requester.controls().PanelAcceptSideShow.active);
    // Three boots of 1 and two requests at 2 each: neither the declined nor the ignored one is
    // paid back.
    EXPECT_EQ(pot(), 7);
    expectAgreement();
}

// The parameter picks the move: false presses chaal and true presses show, in the order of the
// instance name.
class UnpaidMove : public Round, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(ChaalAndShow, UnpaidMove, testing::Bool());

TEST_P(UnpaidMove, PacksTheSeatAndAddsNothingToThePot) {
    choice = tableOf(eTable::Standard, 1, 128, 0);
    // The boot of 1 leaves 1.5, which would cover a blind stake of 1 but not the 2 that it costs
    // after seeing.
    TableClient& poor = join(2.5);
    TableClient& other = join();
    playUntilTurnOf(poor);
    // Taken before the unpaid move, so the winner's sum shows that the move added nothing.
    const double stakes = pot();
    poor.see();
    press(GetParam() ? show : chaal);
    finishHand();
    EXPECT_EQ(wallet(poor.id), 1.5);
    EXPECT_EQ(posts(other.id).last(), "Winner " + QString::number(stakes));
}

TEST_F(Round, ASeatBelowHalfThePotLimitSitsOutAndABrokeOneHoldsUpTheTableUntilItLeaves) {
    join();
    TableClient& low = join(511.99);
    join();
    turnHolder();
    // Three are seated, but only two paid the boot.
    EXPECT_EQ(pot(), 2);
    EXPECT_FALSE(seatOf(low).hasHand());

    TableClient& broke = join(1);
    press(pack);
    world.advance(60);
    EXPECT_FALSE(master().table->managerInfo.isStartedGame);
    EXPECT_TRUE(master().controls().leave.homeButton.interactable);
    broke.leave();
    turnHolder();
    expectAgreement();
}

TEST_F(Round, ASeatToppedUpDuringAHandIsInTheNextOneOnEveryClient) {
    join();
    join();
    TableClient& low = join(500);
    turnHolder();
    EXPECT_FALSE(seatOf(low).isInGame());
    // Only its owner hears of the money before the seats are placed for the next hand.
    world.backend.fund(low.id, {.deposit = 50000});
    low.session.wallet.RefreshCoins();
    press(pack);
    ASSERT_TRUE(world.runUntil([this] { return pot() == 0; }));
    world.advance(6.5);
    EXPECT_TRUE(master().table->managerInfo.isNextGameTimer);
    EXPECT_TRUE(seatOf(low).isInGame());
    expectAgreement();
}

TEST_F(Round, ASeatThatSatOutIsPlacedAlikeOnEveryCopyByTheBalanceToldAfterTheHand) {
    sitOutAndTopUp(TopUp::AfterTheEnd);
}

TEST_F(Round, ASeatThatSatOutIsPlacedAlikeOnEveryCopyByTheBalanceToldBeforeTheHandEnded) {
    sitOutAndTopUp(TopUp::BeforeTheEnd);
}

TEST_F(Round, ASeatThatSatOutIsPlacedAlikeOnEveryCopyWhenTheHandEndsDuringTheDeal) {
    sitOutAndTopUp(TopUp::BeforeADealThatEndsTheHand);
}

TEST_F(Round, AFreeTableMovesChipsAndOtherKindsNoBalance) {
    // On the free table the winner pays a boot of 1 and takes a pot of 2, a gain of 1 chip. The
    // other kinds leave the chips as they were, and none of them sends a bet to the backend.
    for (const auto& [kind, gain] : {std::pair{eTable::Free, 1}, {eTable::NoLimit, 0}, {eTable::Joker, 0}}) {
        // References from the previous kind end here, so the winner has to be looked up anew in
        // each pass.
        clients.clear();
        world.advance(15);
        choice = tableOf(kind);
        startHand(2);
        TableClient& winner = before(turnHolder());
        press(pack);
        finishHand();
        EXPECT_TRUE(winner.seat()->myUI->isWinner);
        EXPECT_EQ(winner.session.save.GetCurrentChips(), 500000 + gain);
        EXPECT_EQ(seatOf(winner).Chips, 500000 + gain);
        EXPECT_THAT(world.backend.bets(), IsEmpty());
        expectAgreement();
    }
}

TEST_F(Round, LateAndOvertakingBackendAnswersChangeNeitherCardsNorBalances) {
    join();
    join();
    // Every answer is quicker than the one before.
    for (TableClient& each : clients)
        each.http.delay = [wait = 9.0]() mutable { return wait = std::max(wait - 0.7, 0.0); };
    turnHolder().see();
    for (int turn = 0; turn < 5; ++turn)
        press(chaal);
    world.advance(20);
    EXPECT_TRUE(seatOf(client(0)).hasHand() && seatOf(client(1)).hasHand());
    // Next bets go one after the other, each after the answer to the one before.
    EXPECT_TRUE(world.runUntil([&] {
        return std::ranges::all_of(clients,
                                   [](TableClient& each) { return each.session.nextBets.waiting() == 0; });
    }));
    expectAgreement();
}

TEST_F(Round, AStaleRecordFromTheOwnerChangesOnlyTheBalance) {
    startHand(2);
    // A copy of the owner's record, so the false cards and the pack travel in the message alone
    // and the owner's own seat stays as it was.
    PlayerData stale = client(1).seat()->playerData;
    stale.currentCards = handOf("Ac Ad Ah");
    stale.IsPacked = true;
    stale.Money = 77;
    client(1).seat()->send<rpc::OnlySetPLayerDataInManager>(stale);
    world.settle();
    EXPECT_EQ(seatOf(client(1)).Money, 77);
    EXPECT_FALSE(seatOf(client(1)).IsPacked);
    EXPECT_NE(seatOf(client(1)).currentCards[0].rankCard, aceRank);
}

TEST_F(Round, ABalanceToldBeforeAStakeDoesNotUndoItWhenItArrivesAfter) {
    startHand(2);
    TableClient& staker = turnHolder();
    // The owner's word, sent before it heard the master take its stake, reaches every copy after it.
    const PlayerData told = staker.seat()->playerData;
    press(chaal);
    world.settle();
    const double afterStake = seatOf(staker).Money;
    // Without a stake already taken, the check at the end would pass even if the late record were
    // believed.
    ASSERT_LT(afterStake, told.Money);
    staker.seat()->send<rpc::OnlySetPLayerDataInManager>(told);
    world.settle();
    EXPECT_EQ(seatOf(staker).Money, afterStake);
    expectAgreement();
}

TEST_F(Round, ACopyThatMissedTheTurnHoldersPackTakesItFromTheMaster) {
    startHand(3);
    playUntilTurnOf(client(1));
    client(1).controls().PackButton.click();
    // As if its own client had never run the pack that the others took.
    client(1).seat()->playerData.IsPacked = false;
    world.advance(1);
    EXPECT_TRUE(master().table->managerInfo.IsCurrentPacked);
    EXPECT_TRUE(client(1).seat()->playerData.IsPacked);
    expectAgreement();
}

TEST_F(Round, ARaiseOnSeeingMayMatchASeenSeatThatLeftMeanwhile) {
    startHand(3);
    // The master's own raise is taken as it comes.
    TableClient& leaver = &before(client(1)) == &master() ? client(2) : client(1);
    TableClient& seer = before(leaver);
    playUntilTurnOf(leaver);
    leaver.see();
    world.settle();
    press(plus);
    press(chaal);
    ASSERT_EQ(seatOf(leaver).currentBootPlayer, 4);
    ASSERT_EQ(seatOf(seer).currentBootPlayer, 1);
    // The seer matches the stake of 4 before it hears that the leaver has gone.
    leaver.leave();
    seer.see();
    world.settle();
    EXPECT_EQ(seatOf(seer).currentBootPlayer, 4);
    expectAgreement();
}

TEST_F(Round, TheDealWaitsAtMostThreeSecondsForTheFairPlayQuery) {
    // The answer takes 100 seconds, far longer than the 8.5 that the test runs, so the turn at the
    // end can only come without it.
    join().http.delay = [] { return 100; };
    join();
    world.advance(3 + 0.1 + 1 + 2.9);
    EXPECT_TRUE(isEmptyCard(seatOf(client(0)).currentCards[0]) &&
                isEmptyCard(seatOf(client(1)).currentCards[0]));
    world.advance(1.5);
    EXPECT_TRUE(client(0).holdsTurn() || client(1).holdsTurn());
}

TEST_F(Round, AWinThatCanBeWithdrawnOpensThePromptOnTheMaster) {
    choice = tableOf(eTable::Private, 10, 128, 0);
    startHand(2);
    playUntilTurnOf(client(1));
    // Client 1 packs and leaves the master as the winner, whose prompt is checked.
    press(pack);
    world.advance(9);
    EXPECT_EQ(master().session.values.MinimumAmount, 10);
    EXPECT_TRUE(master().controls().leave.PanelWithdrawMoney.active);
}

TEST_F(Round, ALonePlayerWaitsAndAFullTableClosesTheRoom) {
    join();
    world.advance(2);
    EXPECT_EQ(infoLine(0), "Waiting for other players..");
    startHand(5);
    EXPECT_FALSE(world.rooms.rooms().at(0).isOpen);
    // Every client finds itself at the same place, because each copy arranges the seats around its
    // own player.
    for (TableClient& each : clients)
        EXPECT_EQ(each.seat()->GetIdOrderUI(), ownPosition);
    client(3).leave();
    world.settle();
    EXPECT_TRUE(world.rooms.rooms().at(0).isOpen);
    EXPECT_EQ(client(3).table, nullptr);
    EXPECT_EQ(client(3).http.sentTo("gameexist").size(), 1u);
    EXPECT_EQ(posts(client(3).id).last(), "Disconnect");
}

TEST_F(Round, InterventionsLeaveTheHandPlayable) {
    startHand(4);
    Interventions& byHand = master().table->interventions;
    TableClient& skipped = turnHolder();
    byHand.PreviousNextPlayerStep();
    world.settle();
    TableClient& packed = turnHolder();
    // The step passed the turn on to the next seat without a pack.
    EXPECT_EQ(&before(packed), &skipped);
    byHand.PlayerDontMakeStep();
    world.settle();
    const auto [requester, receiver] = askSideShow();
    byHand.WaitForSixSecond();
    byHand.DetectPlayersAfterDestroy();
    world.advance(2);
    EXPECT_TRUE(seatOf(packed).IsPacked);
    EXPECT_EQ(&before(turnHolder()), &requester);
    // Four boots and the side show's 2: neither the skipped turn nor the forced pack cost
    // anything.
    EXPECT_EQ(pot(), 6);
    expectAgreement();
}

TEST_F(Round, APlayerWhomTheBackendRefusesIsSentBackToTheLobby) {
    join();
    // 0.5 does not cover a boot of 1, whereas a balance of exactly 1 does get a seat in an earlier
    // test.
    TableClient& refused = join(0.5);
    world.settle();
    EXPECT_EQ(refused.table, nullptr);
    EXPECT_EQ(master().table->seats.count(), 1);
}

} // namespace
} // namespace zorvik::test
