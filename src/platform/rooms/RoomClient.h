#pragma once

#include "platform/engine/Component.h"
#include "platform/net/Link.h"
#include "platform/rooms/RoomWire.h"

#include <deque>

namespace zorvik {

enum class RoomState {
    Disconnected,
    Connecting,
    Authenticating,
    ConnectedToMaster, // connected and in no room
    Joining,
    Joined,
    Leaving,
    Disconnecting,
};

/// One client's connection to the room service, and its copy of the room that it is in.
//
/// What a client does to the room (a call to All, an object, a property, a hand-over) takes effect
/// on itself inside the call, signal included, and reaches the others later, in one order for all.
/// All that is sent in one turn of the scheduler travels as one frame: the others get all of it,
/// with nothing in between, or none of it.
/// An operation that is not allowed just now sends nothing and returns false.
//
/// From joinedRoom() on, the room's traffic is held back so that none is lost while a scene loads:
/// the scene connects to the signals, then calls releaseMessages(). It then learns, in this order,
/// the existing objects, the buffered calls and cached events, and all that has happened since.
class RoomClient : public Component {
    Q_OBJECT

public:
    RoomClient(Scheduler& scheduler, Dialer& dialer, QString address);

    /// Clients meet only when their versions are equal. Ends in connectedToMaster() or disconnected().
    bool connectToService(const QString& version, const QString& userId);
    /// After a lost connection. Ends in joinedRoom(), disconnected() or, when the room has not kept
    /// this player's place, connectedToMaster().
    bool reconnectAndRejoin();
    bool reconnect();
    void disconnectFromService();
    /// Sends now what would go out at the end of this turn; for when there may be no next turn.
    void flush();
    /// Calls back once the service has passed on everything sent so far, even if the room is left
    /// meanwhile; never, if the connection is lost first.
    bool whenDelivered(std::function<void()> callback);

    RoomState state() const { return state_; }
    bool isConnected() const; // from ConnectedToMaster on
    const QString& userId() const { return hello_.userId; }
    const QString& nickName() const { return hello_.nickName; }
    void setNickName(const QString& name);
    /// The service's clock in milliseconds. It wraps around: compare stamps with elapsedMs().
    int serverTimestamp() const;
    int elapsedMs(int since) const;

    bool createRoom(const QString& name, const RoomOptions& options); // no name: the service picks one
    bool joinRoom(const QString& name);
    bool joinRandomRoom(const RoomProperties& expected);
    bool requestRoomList();
    /// inRoom() is false at once and nothing more is delivered; leftRoom() follows.
    bool leaveRoom(bool becomeInactive = false);
    /// Delivery starts on the scheduler's next turn, not inside this call.
    void releaseMessages();

    bool inRoom() const { return copy_.actor != 0; }
    const RoomInfo& room() const { return copy_.room; }                      // empty outside a room
    const std::vector<RoomPlayer>& players() const { return copy_.players; } // by actor number
    const RoomPlayer* player(int actor) const;
    int localActor() const { return copy_.actor; }
    int masterActor() const { return copy_.master; }
    bool isMaster() const { return inRoom() && copy_.master == copy_.actor; }
    /// The active player after `actor`, wrapping around; 0 when there is no other.
    int nextActor(int actor) const;

    /// The master's alone. A call to the master that is under way during a change of master is lost.
    /// If `actor` has left meanwhile the role comes back, with a second masterChanged().
    bool setMaster(int actor);
    bool setRoomAccess(bool isOpen, bool isVisible); // sends nothing when nothing changes
    bool setRoomProperties(const RoomProperties& changed);
    bool removeBufferedCalls(int viewId); // also allowed to the object's owner

    /// Both return the new view id, or 0. An owned object goes when its owner leaves for good.
    int instantiate(const QString& prefab, const RoomValues& data);
    int instantiateRoomObject(const QString& prefab, const RoomValues& data); // master only
    bool destroyObject(int viewId);                                           // its controller only
    const RoomObject* object(int viewId) const;
    /// This client owns the object, or is the master and it is a room or scene object.
    bool controls(int viewId) const;
    /// The same question about the sender of a message, at the time of sending.
    bool controls(const RoomSender& sender, int viewId) const;

    /// Any player may call anything on any object: the receiver judges RoomCall::sender. A call on
    /// an object that the receiver no longer holds is dropped there. The room keeps each sender's
    /// newest 16 buffered calls and newest 16 cached events.
    bool call(int viewId, const QString& name, RpcTarget target, RoomValues arguments = {});
    /// Goes to the other players only.
    bool raiseEvent(int code, const QString& content, bool cached);

signals:
    /// On Joined -> Disconnecting the client is still in its room and can send a last word.
    void stateChanged(zorvik::RoomState previous, zorvik::RoomState current);
    void connectedToMaster();                 // also after leftRoom()
    void disconnected(const QString& reason); // no leftRoom() comes with it

    void createdRoom(); // joinedRoom() follows
    void joinedRoom();
    void createRoomFailed(const QString& message);
    void joinRoomFailed(const QString& message);
    void joinRandomFailed(const QString& message);
    void roomListUpdated(const std::vector<zorvik::RoomInfo>& rooms);
    void leftRoom(); // the objects are forgotten without objectDestroyed()

    void playerEntered(const zorvik::RoomPlayer& player);
    /// A departure first updates players() and masterActor(), then reports objectDestroyed() and
    /// event 204 for each of the leaver's objects, masterChanged() if it was the master, and this.
    void playerLeft(const zorvik::RoomPlayer& player);
    void playerPropertiesChanged(const zorvik::RoomPlayer& player);
    void masterChanged(int actor);
    void roomPropertiesChanged(const zorvik::RoomProperties& changed);

    void objectCreated(const zorvik::RoomObject& object);
    void objectDestroyed(const zorvik::RoomObject& object);
    void callReceived(const zorvik::RoomCall& call);
    void eventReceived(const zorvik::RoomEvent& event);

private:
    using Failure = void (RoomClient::*)(const QString&);

    bool dial();
    bool send(const roomwire::Request& request);
    bool requestEntry(const roomwire::Request& request, Failure failure);
    void setState(RoomState state);
    void heartbeat();
    void drop(const QString& reason);
    void forgetRoom();
    void receive(const QByteArray& frame);
    void route(roomwire::Notice&& notice);
    void onAck();
    void onWelcome(const roomwire::Welcome& welcome);
    void syncClock(const roomwire::Pong& pong);
    void onRefused(const QString& message);
    void onJoined(const roomwire::Joined& joined);
    void onLeft();

    void deliverHeld();
    void deliver(const roomwire::Notice& notice);
    void apply(const roomwire::PlayerEntered& notice);
    void apply(const roomwire::PlayerLeft& notice);
    void apply(const roomwire::PlayerRenamed& notice);
    void apply(const roomwire::SetMaster& notice);
    void apply(const roomwire::SetAccess& notice);
    void apply(const roomwire::SetProperties& notice);
    void apply(const roomwire::Instantiate& notice);
    void apply(const roomwire::Destroyed& notice);
    void apply(const RoomCall& call);
    void apply(const roomwire::MasterCall& notice);
    void apply(const RoomEvent& event);
    void apply(const auto&) {}
    template <class Change>
    bool share(const Change& change);
    int createObject(int owner, const QString& prefab, const RoomValues& data);
    void removeObject(int viewId);
    bool holds(int viewId) const;
    RoomSender asSender() const;

    Dialer& dialer_;
    QString address_;
    std::unique_ptr<Link> link_;
    QByteArray outbox_;
    std::deque<std::function<void()>> awaitingAck_;
    RoomState state_ = RoomState::Disconnected;
    roomwire::Hello hello_;
    Failure entryFailure_ = nullptr; // the signal for a refusal of the join under way
    QString lastRoomName_;
    bool rejoinWhenConnected_ = false;
    double lastHeard_ = 0;
    int clockOffsetMs_ = 0;
    int bestRoundTripMs_ = 0;

    roomwire::Joined copy_; // the room as this client knows it; empty outside one
    std::map<int, RoomObject> objects_;
    std::deque<roomwire::Notice> held_;
    bool holding_ = false;
};

} // namespace zorvik
