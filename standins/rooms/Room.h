#pragma once

#include "platform/rooms/RoomWire.h"

#include <deque>
#include <functional>
#include <limits>

namespace zorvik::standin {

/// The bytes that the kept messages and objects of all rooms hold together.
struct RoomMemory {
    qint64 used = 0;
    /// What one room may hold.
    qint64 perRoom = 1 << 20;
    /// What they may hold together; beyond it an object is refused.
    qint64 all = std::numeric_limits<qint64>::max();
};

/// One room: its players, objects and kept messages. Requests are carried out one at a time, which
/// gives every player the same order.
class Room {
public:
    /// Passes a message to a player's connection. It must not call back into the room.
    using Outlet = std::function<void(const QByteArray&)>;

    Room(QString name, RoomOptions options, RoomMemory& memory);
    ~Room();
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    RoomInfo info() const;
    RoomInfo listing() const; // with the lobby's properties only
    int masterActor() const { return master_; }

    /// Why this user cannot come in; empty when he can.
    QString refusal(const QString& userId, bool rejoin) const;
    /// Returns the actor number. An inactive player gets his old one back.
    int admit(const QString& userId, const QString& nickName, Outlet outlet);
    void leave(int actor, bool inactive, double now);
    void rename(int actor, const QString& name);
    /// False for a request that no honest client would have sent.
    bool handle(int actor, const roomwire::Request& request);

    void expireInactivePlayers(double now);
    bool isAbandoned(double now) const;
    /// Nobody is active in it, since `emptySince`.
    bool isEmpty() const { return master_ == 0; }
    double emptySince() const { return emptySince_; }
    /// The bytes of its kept messages and objects.
    qint64 bytes() const { return bytes_; }
    /// Lets go of the oldest kept message; false when there is none.
    bool forgetOldest();
    /// Calls on an object that the room no longer holds are dropped.
    bool holds(int viewId) const;

private:
    struct Member {
        RoomPlayer player;
        Outlet outlet;
        int lastViewId = 0;
        double expiresAt = 0; // while inactive
    };
    /// A buffered call or a cached event, encoded for replay.
    struct Kept {
        int actor;
        int viewId;
        QByteArray message;
    };
    static constexpr int noView = 0; // the view id of a kept event

    bool apply(int actor, const roomwire::SetMaster& request);
    bool apply(int actor, const roomwire::SetAccess& request);
    bool apply(int actor, const roomwire::SetProperties& request);
    bool apply(int actor, const roomwire::Instantiate& request);
    bool apply(int actor, const roomwire::Destroy& request);
    bool apply(int actor, const roomwire::Call& request);
    bool apply(int actor, const roomwire::RemoveBuffered& request);
    bool apply(int actor, const roomwire::Raise& request);
    bool apply(int, const auto&) { return false; }

    const Member* memberOf(const QString& userId) const;
    int firstActiveActor() const;
    bool controls(int actor, int viewId) const;
    RoomSender senderOf(int actor) const;
    void sendTo(int actor, const roomwire::Notice& notice) const;
    void broadcast(const roomwire::Notice& notice, int except = 0) const;
    void keep(int actor, int viewId, const roomwire::Notice& notice);
    void forgetKept(const std::function<bool(const Kept&)>& which);
    void count(qint64 bytes);
    void remove(int actor);

    QString name_;
    RoomOptions options_;
    std::map<int, Member> members_;
    std::map<int, RoomObject> objects_;
    std::deque<Kept> kept_;
    RoomMemory& memory_;
    qint64 bytes_ = 0;
    int master_ = 0; // 0 while nobody is active
    int lastActor_ = 0;
    double emptySince_ = 0;
};

} // namespace zorvik::standin
