#include "tests/tablekit/TableFixture.h"

#include <gmock/gmock.h>

namespace zorvik::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Departures : public TableFixture {
protected:
    /// The "Winner" and "Worst_" posts of everybody.
    QStringList payouts() {
        QStringList all;
        for (const TableClient& each : clients)
            all += posts(each.id).filter(QRegularExpression("^(Winner|Worst_)"));
        return all;
    }

    /// Client 0, the master, packs; then a modified client packs behind its own back in its turn, and the
    /// master dies before the pack reaches it. Client 1, the heir, hears it unless it is the forger. Returns
    /// the pot before.
    double forgePackAndLoseMaster(int forgerIndex) {
        startHand(3);
        TableClient& forger = client(forgerIndex);
        playUntilTurnOf(client(0));
        press(pack);
        playUntilTurnOf(forger);
        const double stakes = pot();
        const roomwire::Call packing{
            forger.seat()->viewId, rpc::PackPlayer::name, rpc::PackPlayer::target, {}};
        forger.dialer.inject("/rooms", roomwire::encodeRequest(packing));
        world.advance(0.015);
        client(0).dialer.cut();
        world.advance(0.2);
        EXPECT_EQ(&master(), &client(1));
        return stakes;
    }

    /// A seen asker asks a side show of the seen receiver before it; the receiver goes, and the others hear
    /// it before the slow request, with a blind seat now before the asker. The master asks nobody and takes
    /// the stake, as for a refusal, and every copy agrees.
    void askOfAReceiverThatGoes(const std::function<void(TableClient& receiver)>& go) {
        startHand(4);
        TableClient& requester = *std::ranges::find_if(clients, [this](TableClient& each) {
            return &each != &client(0) && &before(each) != &client(0);
        });
        TableClient& receiver = before(requester);
        playUntilTurnOf(requester);
        for (TableClient* each : {&receiver, &requester}) {
            each->see();
            world.settle();
        }
        ASSERT_FALSE(seatOf(before(receiver)).IsSeenCard);
        const double stakes = pot() + requester.seat()->playerData.currentBootPlayer;
        requester.dialer.delay = [] { return 0.5; };
        go(receiver);
        requester.controls().ShowButton.click();
        world.advance(3);
        EXPECT_EQ(&before(turnHolder()), &requester);
        EXPECT_EQ(pot(), stakes);
        expectAgreement();
    }

    /// At a table of three, a modified client packs in its turn behind its own back. The third client takes
    /// the pack, but the master, client 0, pauses before it hears it and hands over to client 1.
    void packBehindItsBackAsTheMasterPauses(TableClient& forger) {
        TableClient& third = &forger == &client(1) ? client(2) : client(1);
        client(0).dialer.delay = [] { return 0.5; };
        const roomwire::Call packing{
            forger.seat()->viewId, rpc::PackPlayer::name, rpc::PackPlayer::target, {}};
        forger.dialer.inject("/rooms", roomwire::encodeRequest(packing));
        world.advance(0.05);
        ASSERT_TRUE(third.table->seats.withUserId(forger.id)->playerData.IsPacked);
        emit client(0).device.pausedChanged(true);
    }
    void unpauseMaster() {
        ASSERT_EQ(&master(), &client(1));
        emit client(0).device.pausedChanged(false);
        world.settle();
    }
};

enum class Loss { Pause, Leave, Crash };

/// Client 0 is the master. It packs early, so that losing it leaves the hand to the others.
class MasterLost : public Departures, public testing::WithParamInterface<Loss> {
protected:
    void startWithoutMaster(int players) {
        startHand(players);
        playUntilTurnOf(client(0));
        press(pack);
    }
    void loseMaster() {
        switch (GetParam()) {
        case Loss::Pause: emit client(0).device.pausedChanged(true); break;
        case Loss::Leave: client(0).leave(); break;
        case Loss::Crash: client(0).dialer.cut(); break;
        }
        world.advance(0.2);
        ASSERT_EQ(&master(), &client(1));
    }
    void expectPaidOnce(const TableClient& winner, double stakes) {
        finishHand();
        EXPECT_THAT(payouts(), ElementsAre("Winner " + QString::number(stakes)));
        EXPECT_THAT(posts(winner.id), Contains(payouts().value(0)));
        expectAgreement();
    }
};

INSTANTIATE_TEST_SUITE_P(Each, MasterLost, testing::Values(Loss::Pause, Loss::Leave, Loss::Crash));

TEST_P(MasterLost, DuringTheDealNoBootIsTakenAgainAndNeitherABrokeSeatNorANewcomerGetsInTheWay) {
    choice = tableOf(eTable::Standard, 1, 128, 0);
    join();
    TableClient& nowBroke = join(2);
    join();
    ASSERT_TRUE(world.runUntil([&] { return nowBroke.seat()->playerData.hasHand(); }));
    const Hand held = nowBroke.seat()->playerData.currentCards;
    loseMaster();
    TableClient& newcomer = join();
    turnHolder();

    EXPECT_EQ(pot(), 3);
    EXPECT_THAT(posts(client(2).id), ElementsAre("Boot -1"));
    EXPECT_TRUE(std::ranges::equal(seatOf(nowBroke).currentCards, held, isSameDrawnCard));
    EXPECT_FALSE(seatOf(newcomer).isInGame());
    expectAgreement();
}

TEST_P(MasterLost, AChaalThatCrossesTheChangeIsPaidOnceAndTheTurnMovesOnByOne) {
    startWithoutMaster(4);
    TableClient& holder = turnHolder();
    const double stakes = pot();
    holder.controls().ChaalButton.click();
    loseMaster();
    EXPECT_EQ(&before(turnHolder()), &holder);
    EXPECT_EQ(pot(), stakes + 1);
    expectAgreement();
}

TEST_P(MasterLost, ARunningTurnKeepsItsHolderAndItsDeadline) {
    startWithoutMaster(3);
    TableClient& holder = turnHolder();
    world.advance(20);
    loseMaster();
    EXPECT_TRUE(holder.holdsTurn());
    world.advance(7);
    EXPECT_TRUE(seatOf(holder).IsPacked);
}

TEST_P(MasterLost, AShowIsFinished) {
    startWithoutMaster(3);
    TableClient& requester = turnHolder();
    giveHand(requester.id, "Ac Ad Ah");
    press(show);
    const double stakes = pot();
    loseMaster();
    expectPaidOnce(requester, stakes);
}

TEST_P(MasterLost, APotLimitShowdownIsFinished) {
    choice = tableOf(eTable::Standard, 1, 128, 8);
    startWithoutMaster(4);
    giveHand(client(3).id, "Ac Ad Ah");
    while (pot() < 8)
        press(chaal);
    world.advance(1.5);
    loseMaster();
    expectPaidOnce(client(3), 8);
}

TEST_P(MasterLost, TheCheckAfterTheLastPackStillPays) {
    startWithoutMaster(3);
    TableClient& winner = before(turnHolder());
    const double stakes = pot();
    press(pack);
    loseMaster();
    expectPaidOnce(winner, stakes);
}

TEST_P(MasterLost, AnOpenSideShowIsDeclined) {
    startWithoutMaster(4);
    const auto [requester, receiver] = askSideShow();
    loseMaster();
    EXPECT_EQ(infoLine(), seatOf(receiver).NamePlayer + " rejected side show");
    EXPECT_FALSE(receiver.controls().PanelAcceptSideShow.active);
    EXPECT_EQ(&before(turnHolder()), &requester);
    expectAgreement();
}

TEST_P(MasterLost, AnAcceptedSideShowIsDecided) {
    startWithoutMaster(4);
    const auto [requester, receiver] = askSideShow();
    giveHand(requester.id, "Ac Ad Ah");
    receiver.controls().AcceptSide.click();
    world.settle();
    loseMaster();
    EXPECT_EQ(&before(turnHolder()), &requester);
    EXPECT_TRUE(seatOf(receiver).IsPacked);
    expectAgreement();
}

TEST_P(MasterLost, TheCountdownGoesOnFromWhereItWas) {
    startWithoutMaster(3);
    press(pack);
    ASSERT_TRUE(world.runUntil([this] { return client(1).table->managerInfo.isNextGameTimerValue == 4; }));
    loseMaster();
    world.advance(6);
    EXPECT_EQ(infoLine(), "Next Game starts in 4 sec");
    turnHolder();
    EXPECT_EQ(posts(client(2).id).count("Boot -1"), 2);
}

TEST_F(Departures, AMasterThatIsCutOffUnawaresCannotPayItselfThePot) {
    startHand(2);
    giveHand(client(0).id, "Ac Ad Ah");
    playUntilTurnOf(client(0));
    const double stakes = pot();
    client(0).dialer.silence();
    client(0).controls().ShowButton.click();
    world.advance(15);
    EXPECT_THAT(payouts(), ElementsAre("Winner " + QString::number(stakes)));
    EXPECT_EQ(wallet(client(0).id) + wallet(client(1).id), 2000);
    EXPECT_GT(wallet(client(1).id), 1000);
    EXPECT_EQ(client(0).table, nullptr);
}

/// A blind turn holder chaals or asks for a show, then looks, and the master never hears the request.
class UnheardRequest : public Departures, public testing::WithParamInterface<Button LocalPlayer::*> {};

INSTANTIATE_TEST_SUITE_P(ChaalAndShow, UnheardRequest,
                         testing::Values(&LocalPlayer::ChaalButton, &LocalPlayer::ShowButton));

TEST_P(UnheardRequest, CostsTheStakeAtTheRequestWhenTheNewMasterCarriesItOut) {
    startHand(3);
    playUntilTurnOf(client(0));
    press(pack);
    TableClient& requester = turnHolder();
    ASSERT_EQ(requester.seat()->playerData.currentBootPlayer, 1);
    (requester.controls().*GetParam()).click();
    // The look raises the stake of the turns to come, not that of the move already made.
    requester.see();
    ASSERT_EQ(requester.seat()->playerData.currentBootPlayer, 2);
    client(0).dialer.cut();
    world.settle();
    world.advance(2);
    EXPECT_EQ(posts(requester.id).filter(QRegularExpression("^(Blind|Chaal)")).last(), "Chaal -1");
    expectAgreement();
}

TEST_F(Departures, ASideShowWhoseReceiverGoesBeforeItIsAskedIsNotPutToABlindSeat) {
    startHand(4);
    // The master is the receiver, and goes before it hears the request.
    TableClient& requester = *std::ranges::find_if(
        clients, [this](TableClient& each) { return &each != &client(0) && &before(each) == &client(0); });
    TableClient& blind = before(client(0));
    playUntilTurnOf(requester);
    for (TableClient* each : {&client(0), &requester}) {
        each->see();
        world.settle();
    }
    const double stakes = pot() + requester.seat()->playerData.currentBootPlayer;
    requester.controls().ShowButton.click();
    client(0).dialer.cut();
    world.settle();
    EXPECT_FALSE(blind.controls().PanelAcceptSideShow.active);
    EXPECT_EQ(&before(turnHolder()), &requester);
    EXPECT_EQ(pot(), stakes);
    expectAgreement();
}

// The asker's copy asked in good faith, before it heard the receiver go.
TEST_F(Departures, ASideShowAskedBeforeTheAskerHeardItsReceiverDropCostsTheStakeOnEveryCopy) {
    askOfAReceiverThatGoes([this](TableClient& receiver) {
        receiver.dialer.cut();
        world.advance(0.1);
    });
}

TEST_F(Departures, ASideShowThatReachesTheMasterAfterItsReceiverLeftStillEndsTheAskersTurn) {
    askOfAReceiverThatGoes([](TableClient& receiver) { receiver.leave(); });
}

TEST_F(Departures, TheTurnOfAPlayerWhoVanishesPassesToItsSuccessor) {
    startHand(4);
    playUntilTurnOf(client(2));
    TableClient& predecessor = before(client(2));
    client(2).dialer.cut();
    world.settle();
    EXPECT_EQ(&before(turnHolder()), &predecessor);
    EXPECT_EQ(posts(client(2).id).count("Destroy"), 1);
    EXPECT_THAT(client(1).device.toasts, Contains("player2 has left the room "));
    EXPECT_EQ(client(0).http.sentTo("geterror").size(), 1u);
    expectAgreement();
}

TEST_F(Departures, ASideShowIsDeclinedWhenItsReceiverLeaves) {
    startHand(4);
    const auto [requester, receiver] = askSideShow();
    receiver.leave();
    world.settle();
    EXPECT_EQ(&before(turnHolder()), &requester);
    expectAgreement();
}

TEST_F(Departures, APotThatNobodyIsLeftToWinIsReportedOnce) {
    startHand(2);
    playUntilTurnOf(client(0));
    const double stakes = pot();
    press(pack);
    client(1).leave();
    world.advance(20);
    EXPECT_THAT(payouts(), ElementsAre("Worst_" + QString::number(stakes)));
    EXPECT_EQ(pot(), 0);
}

TEST_F(Departures, ALeavingMasterWhoseHeirsCrashOneAfterTheOtherReportsThePot) {
    startHand(3);
    client(1).dialer.cut();
    client(0).leave();
    world.advance(0.015);
    client(2).dialer.cut();
    world.settle();
    EXPECT_THAT(payouts(), ElementsAre("Worst_3"));
    EXPECT_EQ(client(0).table, nullptr);
}

TEST_F(Departures, AStakeTakenFromASeatThatTheRoomHadJustRemovedIsBookedWhenTheMasterDiesToo) {
    startHand(3);
    playUntilTurnOf(client(1));
    const double before = pot();
    // The chaal reaches the room just before its sender drops; the room then drops the master's stake for
    // the seat that went, though not the pot after it, and the master crashes before it can post the stake.
    client(1).controls().ChaalButton.click();
    world.advance(0.015);
    client(1).dialer.cut();
    world.advance(0.02);
    client(0).dialer.cut();
    world.advance(20);
    ASSERT_EQ(&master(), &client(2));
    const QStringList staked = posts(client(1).id).filter(QRegularExpression("^(Chaal|Blind) "));
    ASSERT_EQ(staked.size(), 1) << staked.join(", ").toStdString();
    const double stake = -staked[0].section(' ', 1).toDouble();
    EXPECT_THAT(payouts(), ElementsAre("Winner " + QString::number(before + stake)));
    EXPECT_EQ(wallet(client(0).id) + wallet(client(1).id) + wallet(client(2).id), 3000);
}

TEST_F(Departures, ASeatThatWentIsBookedOneStakeThatNobodyHeardAtMost) {
    startHand(3);
    playUntilTurnOf(client(0));
    client(1).dialer.cut();
    world.settle();
    const auto stakes = [this] {
        return posts(client(1).id).filter(QRegularExpression("^(Boot|Blind|Chaal) "));
    };
    const QStringList before = stakes();
    // The pot grows twice by stakes that this copy never heard: the master took the first from the seat that
    // went, before it heard that; the second is somebody else's, whose word to this copy was lost.
    TableClient& copy = client(2);
    const double pot = copy.table->managerInfo.totalPot;
    copy.seat()->SetTotal(pot + 1);
    copy.seat()->SetTotal(pot + 3);
    copy.leave();
    world.advance(5);
    EXPECT_EQ(stakes(), before + QStringList{"Blind -1"});
}

TEST_F(Departures, TheBootOfASeatThatWentBeforeASlowMasterDealtItInIsBookedWhenTheMasterDiesToo) {
    // The master hears everything half a second late. Client 2 drops as the master deals: the others hear
    // it before the hand begins, the master only after it took the boot, which the room drops but for the
    // pot after it. The master then dies before the room's answer tells it that the boot got through.
    for (int i = 0; i < 3; ++i)
        join();
    client(0).dialer.delay = [] { return 0.5; };
    world.runUntil([this] { return client(0).table->managerInfo.isGivingCards; }, 10);
    client(2).dialer.cut();
    world.advance(0.8);
    ASSERT_EQ(client(1).table->managerInfo.totalPot, 3);
    client(0).dialer.cut();
    world.advance(20);
    EXPECT_THAT(posts(client(2).id), ElementsAre("Boot -1"));
    EXPECT_THAT(payouts(), ElementsAre("Winner 3"));
    EXPECT_EQ(wallet(client(0).id) + wallet(client(1).id) + wallet(client(2).id), 3000);
}

TEST_F(Departures, ADealTakenOverHandsOutNoCardOfASeatThatSitsTheHandOut) {
    // The master deals client 2's seat in; client 1 placed it out of limit, as by a balance that client 2's
    // slow link has not bettered yet. Client 1 inherits the deal after the seat has its first card, and deals
    // on to itself and client 3, without the seat and without its card.
    choice = tableOf(eTable::Standard, 1, 128, 128);
    join();
    join();
    TableClient& sitter = join();
    join();
    sitter.dialer.delay = [] { return 1.0; };
    PlayerData& held = client(1).table->seats.withUserId(sitter.id)->playerData;
    ASSERT_TRUE(world.runUntil([&] { return !isEmptyCard(held.currentCards[0]); }, 20));
    held.playerType = ePlayerType::PlayerOutOfLimit;
    const CardData card = held.currentCards[0];
    client(0).dialer.cut();
    ASSERT_TRUE(
        world.runUntil([&] { return client(1).table->isMaster() && client(1).table->turns.holder(); }, 20));

    const QList<CardData>& deck = client(1).table->deckManager.currentDeck;
    EXPECT_FALSE(std::ranges::any_of(deck, [&](const CardData& c) { return isSameDrawnCard(c, card); }));
    int holders = 0;
    for (const Seat& seat : client(1).table->seats.players())
        holders += std::ranges::count_if(seat->playerData.currentCards,
                                         [&](const CardData& c) { return isSameDrawnCard(c, card); });
    EXPECT_EQ(holders, 1);
    EXPECT_TRUE(seatOf(client(1)).hasHand());
}

TEST_F(Departures, APackThatCrossesTheMastersDepartureLeavesItsSenderTheWinner) {
    startHand(3);
    playUntilTurnOf(client(1));
    press(pack);
    playUntilTurnOf(client(2));
    const double stakes = pot();
    // The last one left in the hand besides the leaving master packs before it hears of the departure.
    client(0).leave();
    client(2).controls().PackButton.click();
    finishHand();
    EXPECT_THAT(payouts(), ElementsAre("Winner " + QString::number(stakes)));
    EXPECT_FALSE(client(2).seat()->playerData.IsPacked);
    EXPECT_FALSE(client(2).seat()->myUI->isPacked());
    expectAgreement();
}

TEST_F(Departures, APackBehindItsSendersBackThatEndsTheHandReachesItsSendersCopyFromTheNewMaster) {
    startHand(3);
    playUntilTurnOf(client(1));
    press(pack);
    TableClient& forger = client(2);
    playUntilTurnOf(forger);
    world.settle();
    // The new master finds the old one the last one left, while the forger chaals on its copy.
    packBehindItsBackAsTheMasterPauses(forger);
    forger.controls().ChaalButton.click();
    world.advance(3);
    unpauseMaster();
    EXPECT_TRUE(forger.seat()->playerData.IsPacked);
    expectAgreement();
}

TEST_F(Departures, APackBehindItsSendersBackIsUndoneWhenTheSenderBecomesTheMaster) {
    startHand(3);
    TableClient& forger = client(1);
    playUntilTurnOf(forger);
    world.settle();
    packBehindItsBackAsTheMasterPauses(forger);
    world.advance(3);
    unpauseMaster();
    EXPECT_TRUE(forger.holdsTurn());
    EXPECT_FALSE(client(2).table->seats.withUserId(forger.id)->myUI->isPacked());
    expectAgreement();
}

TEST_F(Departures, APackBehindItsOwnersBackThatTheDeadMasterNeverHeardReachesTheOwnersCopyToo) {
    const double stakes = forgePackAndLoseMaster(2);
    EXPECT_TRUE(client(2).seat()->playerData.IsPacked);
    expectAgreement();
    finishHand();
    EXPECT_THAT(payouts(), ElementsAre("Winner " + QString::number(stakes)));
    EXPECT_THAT(posts(client(1).id), Contains(payouts().value(0)));
}

TEST_F(Departures, APackBehindItsOwnersBackThatTheDeadMasterNeverHeardNeverCountsWhenTheOwnerInherits) {
    const double stakes = forgePackAndLoseMaster(1);
    EXPECT_TRUE(client(1).holdsTurn());
    EXPECT_FALSE(client(2).table->seats.withUserId(client(1).id)->playerData.IsPacked);
    expectAgreement();
    client(1).controls().ChaalButton.click();
    world.advance(1);
    EXPECT_EQ(pot(), stakes + 1);
    EXPECT_TRUE(client(2).holdsTurn());
    expectAgreement();
}

TEST_F(Departures, ALoneMastersPauseClosesTheRoomUntilItIsBack) {
    join();
    emit client(0).device.pausedChanged(true);
    world.advance(3);
    EXPECT_FALSE(world.rooms.rooms().at(0).isOpen);
    emit client(0).device.pausedChanged(false);
    world.settle();
    EXPECT_TRUE(world.rooms.rooms().at(0).isOpen);
}

TEST_F(Departures, ANewcomersRingShowsWhatIsLeftOfTheRunningTurn) {
    startHand(2);
    const TableClient& holder = turnHolder();
    world.advance(15);
    const TableClient& newcomer = join();
    world.settle();
    EXPECT_NEAR(newcomer.table->seats.withUserId(holder.id)->myUI->ring.remaining(),
                holder.seat()->myUI->ring.remaining(), 0.1);
}

TEST_F(Departures, ANewcomerLearnsAPackThatCrossedItsSeating) {
    startHand(3);
    playUntilTurnOf(client(1));
    TableClient& newcomer = clients.emplace_back(world, Account{"9000000003", "player3"});
    newcomer.goToTable(choice);
    ASSERT_TRUE(world.runUntil([&] { return newcomer.table != nullptr; }));
    world.advance(0.005);
    client(1).see();
    client(1).controls().PackButton.click();
    world.settle();
    ASSERT_TRUE(newcomer.seat());
    expectAgreement();
}

TEST_F(Departures, ANewcomerSeatedByANewMasterKeepsTheOldMastersOwnStake) {
    // Chips move without a post, whose answer would tell the balance again.
    choice = tableOf(eTable::Free);
    startHand(2);
    playUntilTurnOf(client(0));
    // The master tells its balance, and then stakes on its own seat, before the newcomer has a chair.
    const TableClient& newcomer = enterSlowly();
    client(0).seat()->shareBalance();
    world.advance(0.05);
    press(chaal);
    emit client(0).device.pausedChanged(true);
    ASSERT_TRUE(world.runUntil([&] { return newcomer.seat() != nullptr; }, 5));
    world.settle();
    EXPECT_EQ(newcomer.table->seats.withUserId(client(0).id)->playerData.Chips, seatOf(client(0)).Chips);
    expectAgreement();
}

/// The master's older record of the seat lacks the look, or has the look but not the raise that follows it.
class OlderRecord : public Departures, public testing::WithParamInterface<bool> {};

TEST_P(OlderRecord, ANewcomerLearnsALookAndItsRaiseFromALaterRecordThanTheFirstItHeard) {
    startHand(2);
    const Seat looker = master().table->seats.withUserId(client(1).id);
    PlayerData older = looker->playerData;
    older.IsSeenCard = GetParam();
    client(1).see();
    world.settle();
    // That record reaches the room after the look, which the newcomer entered too late to hear.
    const TableClient& newcomer = enterSlowly();
    looker->send<rpc::InitUI>(looker->myUI->objectName(), older);
    ASSERT_TRUE(world.runUntil([&] { return newcomer.seat() != nullptr; }, 5));
    world.settle();
    const PlayerData& copy = newcomer.table->seats.withUserId(client(1).id)->playerData;
    EXPECT_TRUE(copy.IsSeenCard);
    EXPECT_EQ(copy.currentBootPlayer, looker->playerData.currentBootPlayer);
    expectAgreement();
}

INSTANTIATE_TEST_SUITE_P(Departures, OlderRecord, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LookWithoutRaise" : "BeforeTheLook"; });

TEST_F(Departures, ANewcomerLearnsAPackThatEndedTheHandFromALaterRecordThanTheFirstItHeard) {
    startHand(3);
    press(pack);
    const Seat packer = master().table->seats.withUserId(turnHolder().id);
    const PlayerData older = packer->playerData;
    press(pack);
    world.settle();
    // That record reaches the room after the pack, which the newcomer entered too late to hear; no turn
    // follows that would tell it who is still in the hand.
    const TableClient& newcomer = enterSlowly();
    ASSERT_TRUE(world.runUntil([&] { return newcomer.table->rooms.inRoom(); }, 5));
    packer->send<rpc::InitUI>(packer->myUI->objectName(), older);
    ASSERT_TRUE(world.runUntil([&] { return newcomer.seat() != nullptr; }, 5));
    world.settle();
    EXPECT_TRUE(newcomer.table->seats.withUserId(packer->playerData._DeviceID)->playerData.IsPacked);
    expectAgreement();
}

TEST_F(Departures, ANewcomerLearnsABalanceThatTheMastersRecordOfTheSeatMissed) {
    startHand(2);
    const Seat seat = master().table->seats.withUserId(client(1).id);
    // The master's record crossed the owner's last word on its balance, which the newcomer entered too late
    // to hear.
    PlayerData stale = seat->playerData;
    stale.Money += 5;
    const TableClient& newcomer = enterSlowly();
    seat->send<rpc::InitUI>(seat->myUI->objectName(), stale);
    ASSERT_TRUE(world.runUntil([&] { return newcomer.seat() != nullptr; }, 5));
    world.settle();
    EXPECT_EQ(newcomer.table->seats.withUserId(client(1).id)->playerData.Money, seatOf(client(1)).Money);
    expectAgreement();
}

} // namespace
} // namespace zorvik::test
