#include "platform/engine/Json.h"
#include "table/protocol/TableEvents.h"
#include "tests/tablekit/TableFixture.h"

#include <limits>

namespace zorvik::test {
namespace {

TEST(TableWire, RecordsAndSeatValuesKeepTheirForm) {
    EXPECT_EQ(json::write(asJoker(makeCard(eCardSuit::Hearts, 7))),
              R"({"suitCard":5,"rankCard":15,"isClose":true,"originalRankCard":7,"originalSuitCard":3})");
    EXPECT_EQ(json::toValue(PlayerData{}).toObject().size(), 34);
    EXPECT_EQ(json::toValue(ManagerInfo{}).toObject().size(), 43);

    const RoomValues values{
        QString("mobile"), 1.5,          2.5, QString("name"),    3.5,  QString("mail"), true, QString("id"),
        QString("code"),   QString("F"), 4,   QString("picture"), false};
    const auto player = rpc::fromInstantiationValues(values);
    ASSERT_TRUE(player);
    EXPECT_EQ(
        std::tuple(player->Money, player->Chips, player->_DeviceID, player->_DistributionId, player->IsBot),
        std::tuple(1.5, 2.5, "id", "code", true));
    EXPECT_TRUE(rpc::instantiationValues(*player) == values);
}

/// Client 1 holds the turn at a table of three.
class TableTrust : public TableFixture {
protected:
    TableTrust() {
        startHand(3);
        playUntilTurnOf(client(1));
        world.settle();
    }
    int viewOf(int index) { return client(index).seat()->viewId; }
    /// Client 1 and the seat before it look, as a side show needs.
    void seeForSideShow() {
        for (TableClient* each : {&before(client(1)), &client(1)}) {
            each->see();
            world.settle();
        }
    }

    QByteArray everything() {
        QByteArray state;
        for (TableClient& each : clients) {
            state += QByteArray::number(each.table->managerInfo.totalPot);
            for (const Seat& seat : each.table->seats.players()) {
                PlayerData data = seat->playerData;
                data._CurrentTimer = 0;
                state += json::write(data);
            }
        }
        return state;
    }
    void expectIgnored(int sender, int viewId, const char* name, RoomValues arguments = {}) {
        const QByteArray before = everything();
        client(sender).rooms.call(viewId, name, RpcTarget::All, std::move(arguments));
        world.advance(0.1);
        EXPECT_TRUE(everything() == before) << name;
    }
};

TEST_F(TableTrust, OnlyTheMasterDecidesAndOnlyTheOwnerMovesAndOnlyInTurn) {
    ManagerInfo richer = client(2).table->managerInfo;
    richer.totalPot = 999;
    expectIgnored(2, rpc::tableView, "SyncRoom", {rpc::encode(richer)});
    expectIgnored(2, viewOf(2), "WinHand", {3.0});
    expectIgnored(2, viewOf(2), "StartStep", {1.0});
    expectIgnored(2, viewOf(2), "SetNewCards", {rpc::encode(makeCard(eCardSuit::Spade, 14)), 0});
    expectIgnored(2, viewOf(1), "GiveMoney", {5.0, 0, 0, QString("Chaal")});
    expectIgnored(2, viewOf(1), "ClearFromGame");
    expectIgnored(2, viewOf(1), "Disconnect");
    expectIgnored(0, viewOf(1), "ChaalPlayer");
    expectIgnored(0, viewOf(1), "NewClearFromGame");
    for (const char* move : {"ChaalPlayer", "PackPlayer", "IncreaseBet", "CallSideShow"}) {
        expectIgnored(2, viewOf(1), move);
        expectIgnored(2, viewOf(2), move);
    }
    for (const char* half :
         {"ProceedCallSideShowOnServer", "AcceptSideShowOnlyMaster", "DeclineSideShowOnlyMaster"})
        expectIgnored(1, viewOf(1), half);
    expectIgnored(1, viewOf(1), "UpdateBootAmount", {100.0});
}

TEST_F(TableTrust, MalformedCallsAreDroppedEvenFromTheMaster) {
    const RoomValue ace = rpc::encode(makeCard(eCardSuit::Spade, 14));
    const std::pair<const char*, RoomValues> calls[] = {
        {"SetNewCards", {ace, 3}},
        {"SetNewCards", {ace, -1}},
        {"SetNewCards", {rpc::encode(makeCard(eCardSuit::Spade, 16)), 0}},
        {"SetNewCards", {QString("{\"suitCard\":"), 0}},
        {"GiveMoney", {-5.0, 0, 0, QString("Chaal")}},
        {"GiveMoney", {5, 0, 0, QString("Chaal")}},
        {"WinHand", {std::numeric_limits<double>::infinity()}},
        {"StartStep", {std::numeric_limits<double>::quiet_NaN()}},
        {"StartStep", {}},
        {"OnlySetPLayerDataInManager", {QString(R"({"Money":5,"currentCards":[]})")}},
        {"InitUI", {QString("Sofa"), rpc::encode(seatOf(client(0)))}},
        {"TipMoney", {}}};
    for (const auto& [name, arguments] : calls)
        expectIgnored(0, viewOf(0), name, arguments);
    expectIgnored(0, rpc::tableView, "SyncRoom", {QString(R"({"totalPot":-1})")});
    expectIgnored(0, 77, "WinHand", {3.0});
}

TEST_F(TableTrust, ARepeatedChaalIsPaidOnce) {
    const double stakes = pot();
    for (int press = 0; press < 3; ++press)
        client(1).seat()->send<rpc::ChaalPlayer>();
    world.settle();
    EXPECT_EQ(pot(), stakes + 1);
    expectAgreement();
}

TEST_F(TableTrust, AnOwnMoveStampedByTheRoomAsTheNewMastersIsNoOverrule) {
    // The room names client 1 master before client 1 hears of it, so its pack after its own chaal arrives as
    // the master's; it is the owner's move, refused like on its own copy, and not a time-out's pack.
    ASSERT_TRUE(client(0).rooms.setMaster(client(1).rooms.localActor()));
    world.advance(0.001);
    client(1).seat()->send<rpc::ChaalPlayer>();
    client(1).seat()->send<rpc::PackPlayer>();
    world.settle();
    EXPECT_FALSE(seatOf(client(1)).IsPacked);
    expectAgreement();
}

TEST_F(TableTrust, HalfARequestDoesNotStallTheTable) {
    TableClient& receiver = before(client(1));
    seeForSideShow();
    client(1).seat()->send<rpc::CallSideShow>();
    world.advance(1.5);
    ASSERT_TRUE(receiver.controls().PanelAcceptSideShow.active);
    receiver.seat()->send<rpc::AcceptSideShow>();
    EXPECT_EQ(&before(turnHolder()), &client(1));
}

TEST_F(TableTrust, AHalfRequestThatItsSenderNeverRanEndsTheTurnOnItsCopyToo) {
    // A modified client asks for a side show behind its own back, then packs on its copy, which still
    // gives it the turn until the master's answer to the request arrives.
    seeForSideShow();
    const roomwire::Call request{viewOf(1), rpc::CallSideShow::name, rpc::CallSideShow::target, {}};
    client(1).dialer.inject("/rooms", roomwire::encodeRequest(request));
    world.advance(0.1);
    EXPECT_FALSE(client(1).holdsTurn());
    client(1).controls().PackButton.click();
    world.settle();
    EXPECT_FALSE(seatOf(client(1)).IsPacked);
    EXPECT_TRUE(before(client(1)).controls().PanelAcceptSideShow.active);
    expectAgreement();
}

TEST_F(TableTrust, APackThatCrossedTheAnswerToARequestBehindItsBackIsUndone) {
    seeForSideShow();
    const roomwire::Call request{viewOf(1), rpc::CallSideShow::name, rpc::CallSideShow::target, {}};
    client(1).dialer.inject("/rooms", roomwire::encodeRequest(request));
    client(1).controls().PackButton.click();
    world.settle();
    EXPECT_FALSE(client(1).seat()->playerData.IsPacked);
    EXPECT_FALSE(client(1).seat()->myUI->isPacked);
    EXPECT_TRUE(before(client(1)).controls().PanelAcceptSideShow.active);
    expectAgreement();
}

/// A modified client packs behind its own back as the master leaves, so that the new master finds the hand
/// over: with one seat left to win it, or, when that seat had packed, with nobody.
class PackBehindItsBack : public TableFixture, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(WonAndLost, PackBehindItsBack, testing::Bool());

TEST_P(PackBehindItsBack, ThatEndsTheHandOnANewMasterStandsOnItsSendersCopyToo) {
    const bool nobodyWins = GetParam();
    startHand(3);
    if (nobodyWins) {
        playUntilTurnOf(client(1));
        press(pack);
    }
    playUntilTurnOf(client(2));
    world.settle();
    TableClient& forger = client(2);
    const roomwire::Call own{forger.seat()->viewId, rpc::PackPlayer::name, rpc::PackPlayer::target, {}};
    client(0).leave();
    forger.dialer.inject("/rooms", roomwire::encodeRequest(own));
    // The new master carries out a pack that no master took, and checks on the win two seconds later.
    world.advance(4);
    ASSERT_EQ(&master(), &client(1));
    ASSERT_EQ(pot(), 0);
    EXPECT_EQ(posts(client(1).id).filter("Winner").size(), nobodyWins ? 0 : 1);
    EXPECT_TRUE(forger.seat()->playerData.IsPacked);
    expectAgreement();
}

TEST_F(TableTrust, OnlyASeenSeatAsksForASideShowAndOnlyOfASeenOne) {
    TableClient& receiver = before(client(1));
    const double blindStake = seatOf(client(1)).currentBootPlayer;
    expectIgnored(1, viewOf(1), "CallSideShow");
    client(1).see();
    world.settle();
    expectIgnored(1, viewOf(1), "CallSideShow");
    receiver.see();
    world.settle();
    // The refused blind request prices nothing: the side show costs the stake the seat has since its look.
    const double stakes = pot();
    const double seenStake = seatOf(client(1)).currentBootPlayer;
    ASSERT_GT(seenStake, blindStake);
    client(1).seat()->OnPlayerSeenCard();
    world.settle();
    EXPECT_TRUE(receiver.controls().PanelAcceptSideShow.active);
    EXPECT_EQ(pot(), stakes + seenStake);
    expectAgreement();
}

TEST_F(TableTrust, AChaalBehindItsSendersBackEndsNoTurnOnceTheSenderIsTheMaster) {
    // The master hands its role to the sender before the request reaches it, and the sender's own copy never
    // ran it: the turn goes on there, so the request must not stand on the others either.
    const roomwire::Call request{viewOf(1), rpc::ChaalPlayer::name, rpc::ChaalPlayer::target, {}};
    client(1).dialer.inject("/rooms", roomwire::encodeRequest(request));
    emit client(0).device.pausedChanged(true);
    world.advance(3);
    ASSERT_EQ(&master(), &client(1));
    EXPECT_TRUE(client(1).holdsTurn());
    EXPECT_TRUE(client(2).table->seats.withUserId(client(1).id)->playerData.IsLocalPlayer);
    expectAgreement();
    client(1).controls().ChaalButton.click();
    world.advance(1);
    EXPECT_EQ(&before(turnHolder()), &client(1));
    expectAgreement();
}

TEST_F(TableTrust, AChaalThatCameBeforeItsTurnStaysRefusedOnAMasterThatHandedOverMeanwhile) {
    // The master gives the turn on its own copy first; a forged chaal reaches the room before that turn,
    // so the others refuse it, but it reaches the master only after the master has handed its role on.
    TableClient& forger =
        *std::ranges::find_if(clients, [this](TableClient& each) { return &before(each) == &client(1); });
    ASSERT_NE(&forger, &client(0));
    client(0).dialer.delay = [] { return 0.5; };
    client(1).controls().ChaalButton.click();
    ASSERT_TRUE(world.runUntil([&] { return seatOf(forger).IsLocalPlayer; }));
    const roomwire::Call chaal{forger.seat()->viewId, rpc::ChaalPlayer::name, rpc::ChaalPlayer::target, {}};
    forger.dialer.inject("/rooms", roomwire::encodeRequest(chaal));
    world.advance(0.05);
    emit client(0).device.pausedChanged(true);
    world.advance(3);
    ASSERT_NE(&master(), &client(0));
    EXPECT_TRUE(client(0).table->seats.withUserId(forger.id)->playerData.IsLocalPlayer);
    EXPECT_TRUE(forger.holdsTurn());
    expectAgreement();
}

/// A forged move of the seat after client 1, on its own seat, which has seen as has client 1. A doubling
/// taken there would price the owner's plain chaal in its turn.
class EarlyMove : public TableTrust, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(ChaalShowAndDoubling, EarlyMove,
                         testing::Values("ChaalPlayer", "CallSideShow", "IncreaseBet"));

TEST_P(EarlyMove, ThatReachedTheRoomBeforeItsTurnIsRefusedByTheMasterAsByEveryoneElse) {
    // The master gives the turn on its own copy first and hears the move only after that, while the room,
    // and so every other copy, had it before the turn. The owner then plays its turn as it sees it.
    TableClient& forger =
        *std::ranges::find_if(clients, [this](TableClient& each) { return &before(each) == &client(1); });
    ASSERT_NE(&forger, &client(0));
    for (TableClient* each : {&client(1), &forger})
        each->see();
    world.settle();
    client(0).dialer.delay = [] { return 0.5; };
    client(1).controls().ChaalButton.click();
    ASSERT_TRUE(world.runUntil([&] { return seatOf(forger).IsLocalPlayer; }));
    const double stakes = pot();
    const roomwire::Call move{forger.seat()->viewId, GetParam(), RpcTarget::All, {}};
    forger.dialer.inject("/rooms", roomwire::encodeRequest(move));
    world.advance(2);
    EXPECT_EQ(pot(), stakes);
    EXPECT_TRUE(seatOf(forger).IsLocalPlayer);
    EXPECT_TRUE(forger.holdsTurn());
    EXPECT_FALSE(client(1).controls().PanelAcceptSideShow.active);
    expectAgreement();
    const double stake = seatOf(forger).currentBootPlayer;
    forger.controls().ChaalButton.click();
    world.advance(2);
    EXPECT_EQ(pot(), stakes + stake);
    EXPECT_EQ(&before(turnHolder()), &forger);
}

TEST_F(TableTrust, ChatArrivesWholeAndOnlyInItsSendersBubble) {
    const auto bubbleOf = [this](int index) -> Label& {
        return client(0).table->seats.withUserId(client(index).id)->myUI->MessageBubble;
    };
    client(2).rooms.raiseEvent(typedChatEvent, "I cheat;" + client(1).id, true);
    client(2).rooms.raiseEvent(destroyNoticeEvent, "player1;" + client(1).id, true);
    client(2).controls().chat.SendMessageEvent("well; well");
    world.settle();
    EXPECT_FALSE(bubbleOf(1).active);
    EXPECT_EQ(bubbleOf(2).text(), "well; well");
    EXPECT_FALSE(posts(client(1).id).contains("Destroy"));
}

TEST_F(TableTrust, AHugePictureIsLeftOutAndAHugeNameGetsNoChair) {
    TableClient& pictured = clients.emplace_back(world, Account{"9000000003", "player3"});
    pictured.session.save.SavePic("/9j/" + QString(100'000, 'A'));
    pictured.goToTable(choice);
    EXPECT_FALSE(join(1000, QString(20'000, 'x')).seat());
    EXPECT_TRUE(pictured.seat());
}

TEST_F(TableTrust, NobodyGetsAChairUnderAnotherUserId) {
    TableClient& impostor = clients.emplace_back(world, Account{"9000000003", "player3"});
    impostor.session.save.SaveUserId("9000000007");
    impostor.goToTable(choice);
    world.advance(6);
    EXPECT_EQ(master().table->seats.count(), 3);
    EXPECT_EQ(impostor.table, nullptr);
}

} // namespace
} // namespace zorvik::test
