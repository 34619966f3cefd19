/*
 * Sets up room clients that share one simulated world, and records what each is told as readable
 * text. A test seats its guests by name, lets one of them act and compares heard(), which also
 * empties the record, so each comparison covers what came since the last. Every guest has a
 * network of its own, which can be cut, slowed or silenced without touching the others.
 */
#pragma once

#include "platform/rooms/RoomClient.h"
#include "tests/support/World.h"

#include <list>

namespace zorvik::test {

/// A room client that writes down what it is told, one line for each signal.
class Guest : public RoomClient {
public:
    // Each signal is turned into a short text such as "enter bob" or "master 2", so a single
    // string comparison checks content, order and that nothing else came.
    Guest(World& world, MemoryDialer& network)
        : RoomClient(world.scheduler, network, "ws://localhost/rooms"), network(network) {
        note(&RoomClient::disconnected, [](const QString&) { return "disconnected"; });
        note(&RoomClient::leftRoom, [] { return "left"; });
        for (auto failure :
             {&RoomClient::createRoomFailed, &RoomClient::joinRoomFailed, &RoomClient::joinRandomFailed})
            note(failure, [](const QString& why) { return why; });
        note(&RoomClient::playerEntered, [](const RoomPlayer& who) { return "enter " + who.userId; });
        note(&RoomClient::playerLeft,
             [](const RoomPlayer& who) { return (who.isInactive ? "away " : "gone ") + who.userId; });
        note(&RoomClient::masterChanged, [](int actor) { return "master " + QString::number(actor); });
        note(&RoomClient::objectCreated, [](const RoomObject& object) { return "+" + object.prefab; });
        note(&RoomClient::objectDestroyed, [](const RoomObject& object) { return "-" + object.prefab; });
        note(&RoomClient::eventReceived,
             [](const RoomEvent& event) { return "event " + QString::number(event.code); });
        note(&RoomClient::callReceived, [this](const RoomCall& call) {
            lastCall = call;
            return call.name;
        });
    }

    /// The lines since the last time of asking.
    QString heard() { return std::exchange(lines_, {}).join(", "); }

    MemoryDialer& network;
    RoomCall lastCall;

private:
    // Taking the parameter types from the signal gives the connected lambda exactly its signature,
    // whatever the signal carries. A signal connected here becomes part of what tests compare, so
    // adding one changes the expected texts.
    template <class... Arguments>
    void note(void (RoomClient::*signal)(Arguments...), auto describe) {
        connect(this, signal, this,
                [this, describe](Arguments... arguments) { lines_ << describe(arguments...); });
    }

    QStringList lines_;
};

class RoomFixture : public testing::Test {
protected:
    static constexpr int table = 1;

    Guest& connected(const QString& userId, const QString& version = "1") {
        // Both are kept in lists, where adding an element doesn't move the others, so references
        // to earlier guests stay valid.
        Guest& guest = guests_.emplace_back(world, networks_.emplace_back(world.scheduler, world.links));
        guest.connectToService(version, userId);
        world.settle();
        return guest;
    }

    /// The first to come creates the room, with `options`.
    Guest& seated(const QString& userId) {
        Guest& guest = connected(userId);
        world.rooms.rooms().empty() ? guest.createRoom("room", options) : guest.joinRoom("room");
        world.settle();
        guest.releaseMessages();
        // The joining itself isn't of interest, so all records are emptied, the newcomer's
        // included. Lines that arrive in the settle after this, such as objects kept by the room,
        // stay for the test to read.
        for (Guest& earlier : guests_)
            earlier.heard();
        world.settle();
        return guest;
    }

    World world;
    RoomOptions options;

private:
    // Declared before the guests, which refer to them, and so destroyed after them.
    std::list<MemoryDialer> networks_;
    std::list<Guest> guests_;
};

} // namespace zorvik::test
