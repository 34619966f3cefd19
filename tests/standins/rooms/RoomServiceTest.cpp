/*
 * Tests the room service through real clients: finding and joining rooms, keeping a lost player's
 * place, limits on rooms and traffic, bad input and the shared clock. Most tests seat a few
 * guests, let one act or fail, run the world and compare the signals that each guest recorded.
 * Actor numbers follow the order of joining, so the first guest is actor 1 and master until it
 * goes. Hostile input is put straight into a guest's connection, past the checks of its client.
 */
#include "tests/standins/rooms/RoomFixture.h"

namespace zorvik::test {
namespace {

using namespace roomwire;
using Rooms = RoomFixture;

TEST_F(Rooms, ARandomJoinNeedsTheSameVersionAndAnOpenVisibleRoomWithTheListedProperty) {
    const RoomProperties tier{{"m", QString("Standard1")}};
    options.properties = {{"m", QString("Standard1")}, {"secret", 1}};
    options.lobbyProperties = QStringList{"m"};
    Guest& ann = seated("ann");
    const auto finds = [&](const RoomProperties& expected, const QString& version = "1") {
        Guest& guest = connected("bob", version);
        guest.joinRandomRoom(expected);
        world.settle();
        // Leaving can be asked for only from inside a room, so the returned value tells whether
        // the join worked. It also frees the place for the next try.
        return guest.leaveRoom();
    };

    EXPECT_TRUE(finds(tier));
    EXPECT_FALSE(finds(tier, "2"));
    // Standard10 begins with the listed value, so it would match if the comparison stopped at a
    // prefix. The property secret has the right value but isn't among the lobby's, so it can't be
    // searched for.
    EXPECT_FALSE(finds({{"m", QString("Standard10")}}));
    EXPECT_FALSE(finds({{"secret", 1}}));
    // Either flag alone is enough to keep a random join out. The change needs no settle of its
    // own, because finds connects a guest and settles before it tries to join.
    ann.setRoomAccess(false, true);
    EXPECT_FALSE(finds(tier));
    ann.setRoomAccess(true, false);
    EXPECT_FALSE(finds(tier));
}

TEST_F(Rooms, ARefusedClientIsToldWhyAndCanTryAgain) {
    options.maxPlayers = 2;
    Guest& ann = seated("ann");
    Guest& bob = seated("bob");
    Guest& cyd = connected("cyd");
    // The request is made while the argument sent is evaluated, so it is already on its way when
    // the body lets the world run.
    const auto answer = [&](Guest& guest, bool sent) {
        world.settle();
        return sent ? guest.heard() : "not sent";
    };

    EXPECT_EQ(answer(cyd, cyd.joinRoom("other")), "There is no room with this code");
    EXPECT_EQ(answer(cyd, cyd.joinRoom("room")), "This room is full");
    EXPECT_EQ(answer(cyd, cyd.createRoom("room", {})), "A room with this name exists already");
    // Frees a place, so that the refusals after it can't be due to a full room.
    EXPECT_EQ(answer(bob, bob.leaveRoom()), "left");
    Guest& twin = connected("ann");
    EXPECT_EQ(answer(twin, twin.joinRoom("room")), "You are already in this room");
    ann.setRoomAccess(false, false);
    EXPECT_EQ(answer(cyd, cyd.joinRoom("room")), "This room is closed");
    ann.leaveRoom();
    world.settle();
    EXPECT_TRUE(world.rooms.rooms().empty());
}

TEST_F(Rooms, AnInactivePlayerKeepsItsPlaceForTheTimeToLive) {
    options.playerTtlMs = 5000;
    options.cleanupCacheOnLeave = true;
    Guest& ann = seated("ann");
    Guest& bob = seated("bob");
    // The client hands out the id by itself. After the rejoin it must not start over and give the
    // same one again, which the second object checks.
    const int seat = ann.instantiate("seat", {});
    ann.raiseEvent(175, "hello", true);
    world.settle();
    ann.network.cut();
    world.settle();
    EXPECT_TRUE(ann.reconnectAndRejoin());
    world.settle();
    EXPECT_EQ(ann.localActor(), 1);
    EXPECT_NE(ann.instantiate("second", {}), seat);
    ann.leaveRoom(true);
    world.settle();
    // The cut makes bob master, and ann comes back as actor 1 but doesn't get the role back: her
    // second departure is no change of master. While she is away her objects and events stay.
    EXPECT_EQ(bob.heard(), "+seat, event 175, master 2, away ann, enter ann, +second, away ann");

    // Six seconds are more than the 5000 ms kept for her. Her objects go first, each followed by
    // an event 204, and then the player.
    world.advance(6);
    EXPECT_EQ(bob.heard(), "-seat, event 204, -second, event 204, gone ann");
    ann.disconnectFromService();
    world.settle();
    // The request can still be sent, but the place is gone, so she ends up connected and outside
    // the room.
    EXPECT_TRUE(ann.reconnectAndRejoin());
    world.settle();
    EXPECT_EQ(ann.state(), RoomState::ConnectedToMaster);
    // A newcomer hears nothing, so neither the objects nor the buffered event 175 outlived their
    // owner.
    EXPECT_EQ(seated("cyd").heard(), "");
}

TEST_F(Rooms, OneConnectionHoldsFewRoomsAndOnlyOccupiedOnesKeepOutANewOne) {
    world.rooms.setLimits({.roomsPerClient = 2, .rooms = 3, .keepMinutes = 1});
    options.emptyRoomTtlMs = std::numeric_limits<int>::max();
    // Returns "made" or the reason for the refusal. Unless told to stay, the guest leaves at once,
    // which keeps its room in existence but empty.
    const auto make = [&](Guest& guest, bool stay = false) {
        guest.createRoom("", options);
        world.settle();
        const QString heard = guest.heard();
        if (!stay && heard.isEmpty())
            guest.leaveRoom(false);
        world.settle();
        guest.heard();
        return heard.isEmpty() ? "made" : heard;
    };
    Guest& ann = connected("ann");
    EXPECT_EQ(make(ann), "made");
    EXPECT_EQ(make(ann), "made");
    EXPECT_EQ(make(ann), "You have made as many rooms as anyone may");
    // The count is the connection's, whatever user id it names.
    EXPECT_EQ(make(connected("ann")), "made");

    // The rooms left empty make way, the one empty longest first; occupied ones don't.
    const std::vector<RoomInfo> emptyOnes = world.rooms.rooms();
    std::vector<Guest*> occupants;
    // Each of the three needs the place of one empty room, and afterwards all places are occupied.
    // That is why fay is refused where these were not.
    for (const char* who : {"cyd", "dan", "eve"}) {
        occupants.push_back(&connected(who));
        EXPECT_EQ(make(*occupants.back(), true), "made") << who;
    }
    for (const RoomInfo& gone : emptyOnes)
        EXPECT_TRUE(std::ranges::none_of(world.rooms.rooms(),
                                         [&](const RoomInfo& room) { return room.name == gone.name; }));
    EXPECT_EQ(make(connected("fay")), "There is no room for another room");

    // An empty room asked for weeks and got a minute.
    for (Guest* occupant : occupants)
        occupant->leaveRoom(false);
    // One second past keepMinutes, which cuts the requested time down. With her rooms gone, ann's
    // own count has gone down too and she may make one again.
    world.advance(61);
    EXPECT_TRUE(world.rooms.rooms().empty());
    EXPECT_EQ(make(ann), "made");
}

TEST_F(Rooms, BothEndsNoticeSilenceButNotIdleness) {
    Guest& ann = seated("ann");
    Guest& bob = seated("bob");
    world.advance(100);
    // The connection stays open but carries nothing, so each end has to notice by itself. After 7
    // seconds neither may have given up, and after 13 both must have.
    ann.network.silence();
    world.advance(7);
    EXPECT_EQ(ann.heard() + bob.heard(), "");
    world.advance(6);
    EXPECT_EQ(ann.heard(), "disconnected");
    EXPECT_EQ(bob.heard(), "master 2, gone ann");
}

TEST_F(Rooms, AClientThatStopsReadingIsDroppedBeforeItsSilenceIsNoticed) {
    Guest& ann = seated("ann");
    seated("bob").network.silence();
    // 200 events at 0.01 seconds are sent within 2 seconds, well before silence alone counts as a
    // loss. It is the 6 million unread characters piling up for bob that get him dropped.
    for (int i = 0; i < 200; ++i) {
        ann.raiseEvent(1, QString(30000, u'x'), false);
        world.advance(0.01);
    }
    EXPECT_EQ(ann.heard(), "gone bob");
}

TEST_F(Rooms, ABadFrameClosesOnlyItsOwnConnection) {
    Guest& ann = seated("ann");
    const int seat = ann.instantiate("seat", {});
    // An honest frame, from which the next ones are made by cutting off a byte, adding one, or
    // repeating it until it is longer than maxFrameBytes.
    const QByteArray call = encodeRequest(Call{table, "x", RpcTarget::All, {1}});
    const std::vector<std::function<QByteArray(int)>> frames{
        [](int) { return QByteArray(); },
        [](int) { return QByteArray("\xff"); },
        [&](int) { return call.chopped(1); },
        [&](int) { return call + "\x0d"; },
        [&](int) { return call.repeated(maxFrameBytes / call.size() + 1); },
        [](int) { return QByteArray("\x07\xff\xff\xff\x7f"); }, // a name of two thousand million bytes
        [](int) {
            // The text alone has maxRequestBytes characters, so with everything around it the
            // request exceeds the limit.
            return encodeRequest(Raise{1, QString(maxRequestBytes, u'x'), false});
        },
        [](int) {
            return encodeRequest(Raise{objectRemovedEvent, "", false});
        },
        [](int) {
            return encodeRequest(Hello{protocolVersion, "1", "ann", ""});
        },
        [](int) {
            return encodeRequest(JoinRoom{"room", false});
        },
        [](int me) { return encodeRequest(SetMaster{me}); },
        [](int) {
            return encodeRequest(SetAccess{false, false});
        },
        [](int) {
            return encodeRequest(SetProperties{{{"StartTime", 0}}});
        },
        [](int) { return encodeRequest(RemoveBuffered{table}); },
        [&](int) { return encodeRequest(Destroy{seat}); },
        [&](int me) {
            // The id lies next to ann's seat, in the range of her actor and not of eve's. The
            // frame after it uses an id of eve's own range, but names 0 as the owner.
            return encodeRequest(Instantiate{{seat + 1, me, "stolen id", {}}});
        },
        [](int me) {
            return encodeRequest(Instantiate{{me * viewIdsPerActor + 1, 0, "room object", {}}});
        },
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        Guest& eve = seated("eve");
        // Clears what the room told the newcomer after seating, such as ann's seat, so that the
        // check below sees the disconnection alone.
        eve.heard();
        eve.network.inject("/rooms", frames[i](eve.localActor()));
        world.settle();
        EXPECT_EQ(eve.heard(), "disconnected");
        EXPECT_EQ(ann.heard(), "gone eve");
    }
    EXPECT_TRUE(ann.isMaster());
}

TEST_F(Rooms, MangledFramesNeverTakeTheRoomFromItsMaster) {
    Guest& ann = seated("ann");
    const int seat = ann.instantiate("seat", {});
    Guest& eve = seated("eve");
    const QByteArray honest =
        encodeRequest(Call{seat, "x", RpcTarget::AllBuffered, {1, 2.0, QString("three")}}) +
        encodeRequest(Raise{175, "hello", true}) + encodeRequest(SetNickName{"eve"});
    // Each round changes one byte of a frame with three valid requests, so the damage can hit a
    // length, a type, a value or the border between two requests. Many results are still valid and
    // are carried out.
    for (int i = 0; i < 1000; ++i) {
        QByteArray frame = honest;
        frame[world.random.Range(0, int(frame.size()))] = char(world.random.Range(-2, 20));
        // The frame before may or may not have closed the connection, so every round starts with a
        // new one and joins again.
        eve.reconnect();
        world.settle();
        eve.joinRoom("room");
        world.settle();
        ASSERT_TRUE(eve.inRoom());
        eve.network.inject("/rooms", frame);
        world.settle();
        // Prints the frame in hex, so that a failing one can be injected again by itself.
        ASSERT_TRUE(ann.isMaster() && ann.object(seat)) << frame.toHex().toStdString();
    }
    // A newcomer is sent the state of the room, so this shows that it can still be read after all
    // that the rounds left in it.
    EXPECT_EQ(seated("bob").masterActor(), ann.localActor());
}

TEST_F(Rooms, TheServersClockIsSharedAndSurvivesWrappingAround) {
    // The clock counts milliseconds in a signed 32-bit number, which ends at 2147483647, or about
    // 2147483.6 seconds. This stops some five seconds before, so start is still positive and the
    // 25 seconds that follow carry the clock into negative numbers.
    world.advance(2147483.0 - 5);
    Guest& ann = connected("ann");
    Guest& bob = connected("bob");
    bob.disconnectFromService();
    world.settle();
    // Bob connects anew with 200 ms in each direction, so his estimate of the server's clock has
    // to allow for the delay. Without that he would miss the tolerance of 2 ms by far.
    bob.network.delay = [] { return 0.2; };
    bob.reconnect();
    world.advance(2);
    const int start = ann.serverTimestamp();
    world.advance(25);
    EXPECT_GT(start, 0);
    EXPECT_LT(bob.serverTimestamp(), 0);
    // Start was read by ann and is measured by bob, so both must share one clock, and the
    // difference must come out right although the later time is the smaller number.
    EXPECT_NEAR(bob.elapsedMs(start), 25000, 2);
}

} // namespace
} // namespace zorvik::test
