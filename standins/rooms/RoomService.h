#pragma once

#include "platform/engine/Component.h"
#include "standins/common/Service.h"
#include "standins/rooms/Room.h"

namespace zorvik::standin {

/// What one client, and all of them, may hold in the room service. A client is its connection, and its
/// address: never the user id it names.
struct RoomLimits {
    int roomsPerClient = 4;
    int roomsPerAddress = 16;
    /// When they are all taken, the room that has been empty longest makes way for a new one.
    int rooms = 10'000;
    /// What the kept messages and objects of all rooms may hold together; beyond it the oldest kept messages
    /// of the largest room go. One room holds at most `RoomMemory::perRoom`.
    qint64 memoryBytes = 256 << 20;
    /// The longest an inactive player keeps a place, and an empty room its state.
    int keepMinutes = 5;
};

/// The room service: it takes connections, matches them into rooms and drops those that misbehave.
class RoomService : public Component, public LinkService {
public:
    /// How far a client may fall behind in reading before it is dropped.
    static constexpr qint64 maxBacklogBytes = 4 * 1024 * 1024;

    explicit RoomService(Scheduler& scheduler, RoomLimits limits = {});
    void setLimits(RoomLimits limits);

    void accept(std::unique_ptr<Link> link) override;
    qint64 maxMessageBytes() const override;

    /// Every room with all its properties.
    std::vector<RoomInfo> rooms() const;
    /// Whether that user is the master of a room.
    bool isMaster(const QString& userId) const;
    /// Whether the room of that user still holds that object, so that calls on it are passed on.
    bool holds(const QString& userId, int viewId) const;

private:
    /// A room's name within a version.
    using RoomKey = std::pair<QString, QString>;

    struct Peer {
        int id = 0;
        std::unique_ptr<Link> link;
        QString address; // empty for a link without one
        double lastHeard = 0;
        QByteArray outbox;
        roomwire::Hello identity; // without a user id until the client has said hello
        Room* room = nullptr;
        int actor = 0;
    };

    bool receive(Peer& peer, const QByteArray& frame);
    bool greet(Peer& peer, const roomwire::Hello& hello);
    bool handle(Peer& peer, const roomwire::Request& request);
    bool handleInLobby(Peer& peer, const roomwire::Request& request);
    void create(Peer& peer, roomwire::CreateRoom request);
    QString refusalToCreate(const Peer& peer);
    void trimMemory();
    void join(Peer& peer, const roomwire::JoinRoom& request);
    void joinRandom(Peer& peer, const RoomProperties& expected);
    std::vector<Room*> visibleRooms(const Peer& peer);
    void enter(Peer& peer, Room& room);
    void leave(Peer& peer, bool inactive);
    void post(Peer& peer, const QByteArray& message);
    void flush();
    void reply(Peer& peer, const roomwire::Notice& notice);
    void dropSilentPeers();
    void drop(int id);
    void closeAbandonedRooms();
    Routine watch();

    std::map<int, Peer> peers_;
    std::vector<int> peersWithMail_;
    std::map<RoomKey, Room> rooms_;
    struct Maker {
        int peer;
        QString address;
    };
    /// Who made each room.
    std::map<RoomKey, Maker> makers_;
    RoomMemory memory_;
    RoomLimits limits_;
    int lastPeerId_ = 0;
    bool watching_ = false;
    qint64 lastRoomNumber_;
};

} // namespace zorvik::standin
