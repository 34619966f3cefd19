/*
 * Runs three guests in one simulated room and compares, as text, what they hear with what the room
 * should have delivered. A test acts through the guests, lets simulated time pass with `world`,
 * then reads `heard()`. Reading also empties the record, so a check sees just what came since the
 * last one, and a bare `heard()` call discards earlier traffic. Delays are set on the guests where
 * the order of arrival matters.
 */
#include "tests/standins/rooms/RoomFixture.h"

namespace zorvik::test {
namespace {

class RoomTraffic : public RoomFixture {
protected:
    // The seating order matters: ann becomes actor 1, bob 2 and cyd 3, the numbers that "master 2"
    // and `setMaster(3)` count on.
    Guest& ann = seated("ann"); // the master
    Guest& bob = seated("bob");
    Guest& cyd = seated("cyd");
};

TEST_F(RoomTraffic, EachTargetReachesItsReceiversAtItsTime) {
    struct Case {
        Guest& sender;
        RpcTarget target;
        // `atOnce` is what the sender hears before any time passes. For bob and `All` that is "x";
        // as reading it empties his record, the later text is "x||x", with nothing between the
        // bars.
        QString atOnce, laterAnnBobCyd;
    };
    for (const Case& c :
         {Case{bob, RpcTarget::All, "x", "x||x"}, Case{bob, RpcTarget::AllBuffered, "x", "x||x"},
          Case{bob, RpcTarget::AllViaServer, "", "x|x|x"}, Case{bob, RpcTarget::MasterClient, "", "x||"},
          Case{ann, RpcTarget::MasterClient, "x", "||"}}) {
        SCOPED_TRACE(int(c.target));
        c.sender.call(table, "x", c.target);
        EXPECT_EQ(c.sender.heard(), c.atOnce);
        world.settle();
        EXPECT_EQ(ann.heard() + "|" + bob.heard() + "|" + cyd.heard(), c.laterAnnBobCyd);
    }
}

TEST_F(RoomTraffic, ArgumentsKeepTheirTypesAndTheServiceNamesTheSender) {
    const RoomValues arguments{1, 1.0, true, QString("नमस्ते; ₹"), -0.1, QString()};
    const int seat = bob.instantiate("seat", {});
    bob.call(seat, "x", RpcTarget::All, arguments);
    world.settle();
    EXPECT_EQ(cyd.lastCall.arguments, arguments);
    EXPECT_EQ(cyd.lastCall.sender.userId, "bob");
    // bob made the seat, so he controls it but not the master's table. The call from ann below
    // gives the reverse.
    EXPECT_TRUE(cyd.controls(cyd.lastCall.sender, seat));
    EXPECT_FALSE(cyd.controls(cyd.lastCall.sender, table));

    ann.call(seat, "x", RpcTarget::All);
    world.settle();
    EXPECT_FALSE(cyd.controls(cyd.lastCall.sender, seat));
    EXPECT_TRUE(cyd.controls(cyd.lastCall.sender, table));
}

TEST_F(RoomTraffic, CallsThroughTheServerHaveOneOrderWhateverTheDelays) {
    for (Guest* guest : {&ann, &bob, &cyd})
        guest->network.delay = [this] { return world.random.Range(0.0, 0.3); };
    // Three guests calling in 20 rounds make 60 calls, hence 59 commas. Rounds start 0.05 s apart
    // while delays reach 0.3 s, so calls of different rounds can overtake each other on their way.
    for (int round = 0; round < 20; ++round) {
        for (Guest* guest : {&ann, &bob, &cyd})
            guest->call(table, guest->userId() + QString::number(round), RpcTarget::AllViaServer);
        world.advance(0.05);
    }
    world.advance(2);
    const QString order = ann.heard();
    EXPECT_EQ(order.count(','), 59);
    EXPECT_EQ(bob.heard(), order);
    EXPECT_EQ(cyd.heard(), order);
}

TEST_F(RoomTraffic, OneTurnsSendsArriveTogetherAndAreAcknowledged) {
    ann.network.delay = cyd.network.delay = [this] { return world.random.Range(0.0, 0.3); };
    bool delivered = false;
    ann.call(table, "stake", RpcTarget::All);
    ann.call(table, "pot", RpcTarget::All);
    ann.whenDelivered([&] { delivered = true; });
    ann.leaveRoom();
    EXPECT_FALSE(delivered);
    // Time stops at the first call that cyd receives. That the whole text is there by then shows
    // that both calls and the leaving came together.
    ASSERT_TRUE(world.runUntil([&] { return !cyd.lastCall.name.isEmpty(); }));
    EXPECT_EQ(cyd.heard(), "stake, pot, master 2, gone ann");
    EXPECT_TRUE(world.runUntil([&] { return delivered; }));
}

TEST_F(RoomTraffic, ALateJoinerHearsNothingUntilReleasedAndThenEverythingInOrder) {
    const int seat = bob.instantiate("seat", {QString("bob"), 2.5});
    ann.call(table, "removed", RpcTarget::AllBuffered);
    ann.removeBufferedCalls(table);
    ann.call(table, "state", RpcTarget::AllBuffered);
    ann.call(table, "fleeting", RpcTarget::All);
    ann.raiseEvent(175, "kept", true);
    ann.raiseEvent(176, "fleeting", false);
    ann.setRoomProperties({{"StartTime", 5}});
    Guest& dev = connected("dev");
    dev.joinRoom("room");
    world.settle();
    // Sent after dev joined but before the release, so it has to wait behind the replayed traffic.
    bob.call(seat, "since", RpcTarget::All);
    world.settle();
    EXPECT_EQ(dev.heard(), "");

    dev.releaseMessages();
    world.settle();
    EXPECT_EQ(dev.heard(), "+seat, state, event 175, since");
    EXPECT_EQ(dev.object(seat)->data, (RoomValues{QString("bob"), 2.5}));
    EXPECT_EQ(dev.room().properties.at("StartTime"), RoomValue(5));
}

TEST_F(RoomTraffic, TheBufferIsBoundedAndNobodyPushesOutAnothersCalls) {
    ann.call(table, "state", RpcTarget::AllBuffered);
    for (int i = 1; i <= 500; ++i)
        bob.call(table, QString::number(i), RpcTarget::AllBuffered);
    Guest& dev = seated("dev");
    const QStringList replay = dev.heard().split(", ");
    // Of 501 buffered calls 17 are left: ann's "state" and 16 of bob's. His later calls push out
    // his own earlier ones and leave hers.
    EXPECT_EQ(replay.size(), 17);
    EXPECT_EQ(replay.first(), "state");
    EXPECT_EQ(replay.last(), "500");
    EXPECT_TRUE(dev.lastCall.sender.replayed);
}

TEST_F(RoomTraffic, ALeaverTakesItsObjectsAlongAndRoomObjectsPassToTheNextMaster) {
    const int seat = ann.instantiate("seat", {});
    const int bot = ann.instantiateRoomObject("bot", {});
    ann.call(seat, "old", RpcTarget::AllBuffered);
    world.settle();
    bob.heard();
    cyd.network.delay = [] { return 0.1; };
    // This call needs 0.1 s to get out. By then ann is cut off and her seat is gone, so "late" is
    // missing from what bob hears.
    cyd.call(seat, "late", RpcTarget::All);
    ann.network.cut();
    world.settle();

    EXPECT_EQ(bob.heard(), "-seat, event 204, master 2, gone ann");
    EXPECT_TRUE(bob.controls(bot));
    EXPECT_FALSE(cyd.destroyObject(bot));
    EXPECT_EQ(seated("dev").heard(), "+bot");
    cyd.heard();
    EXPECT_TRUE(bob.destroyObject(bot));
    world.settle();
    EXPECT_EQ(cyd.heard(), "-bot, event 204");
}

TEST_F(RoomTraffic, AHandOverNeverLeavesTwoMastersOrNone) {
    EXPECT_FALSE(bob.setMaster(bob.localActor()));
    cyd.call(table, "crossed", RpcTarget::MasterClient);
    EXPECT_TRUE(ann.setMaster(ann.nextActor(ann.localActor())));
    EXPECT_FALSE(ann.isMaster());
    world.settle();
    EXPECT_EQ(ann.heard(), "master 2");
    EXPECT_TRUE(bob.isMaster());

    cyd.leaveRoom();
    // bob has not yet heard that actor 3 left, so the request is accepted on his side. The room
    // still keeps him as master.
    EXPECT_TRUE(bob.setMaster(3));
    world.settle();
    EXPECT_TRUE(bob.isMaster());
    EXPECT_EQ(ann.masterActor(), 2);
    EXPECT_EQ(bob.nextActor(2), 1);
}

} // namespace
} // namespace zorvik::test
