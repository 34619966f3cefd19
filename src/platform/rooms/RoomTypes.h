#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <variant>
#include <vector>

namespace zorvik {

/// A value keeps its type on the wire: the int 1 and the double 1.0 arrive as different things.
/// Doubles travel bit for bit, so a receiver has to expect NaN and infinities.
using RoomValue = std::variant<bool, int, double, QString>;
using RoomValues = std::vector<RoomValue>;
using RoomProperties = std::map<QString, RoomValue>;

/// View ids from 1 to this one name scene objects, which every client holds without creating them.
inline constexpr int lastSceneViewId = 9999;
constexpr bool isSceneView(int viewId) {
    return viewId >= 1 && viewId <= lastSceneViewId;
}

/// Event codes from this one up are the service's own and cannot be raised.
inline constexpr int firstServiceEvent = 200;
/// Follows the removal of a networked object by someone else; the content is its view id.
inline constexpr int objectRemovedEvent = 204;

enum class RpcTarget {
    All,          // runs on the sender inside the send, and later on everyone else
    AllBuffered,  // as All, and is kept for clients that join later
    AllViaServer, // runs on everyone, the sender too, in the room's order
    MasterClient, // runs on the master only; inside the send when the sender is the master
};

struct RoomOptions {
    int maxPlayers = 5;
    bool isOpen = true;    // can be joined
    bool isVisible = true; // is found by a random join and shown in the room list
    int playerTtlMs = 0;   // how long an inactive player keeps its place; 0: every leave is final
    int emptyRoomTtlMs = 0;
    bool cleanupCacheOnLeave = false; // a leaver takes its cached events along
    RoomProperties properties;
    QStringList lobbyProperties; // the keys that a random join and the room list can see
};

struct RoomInfo {
    QString name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = false;
    bool isVisible = false;
    RoomProperties properties;
};

struct RoomPlayer {
    int actor = 0; // 1, 2, ... in order of arrival; never reused within a room
    QString userId;
    QString nickName;
    bool isInactive = false;
};

struct RoomObject {
    int viewId = 0;
    int owner = 0; // an actor, or 0 for a room object, which the master controls
    QString prefab;
    RoomValues data;
};

/// Who sent a message, as stamped by the service. A client cannot forge any of it.
struct RoomSender {
    int actor = 0;
    QString userId;
    bool wasMaster = false; // held the master role when it sent the message
    bool replayed = false;  // sent before this client joined: a buffered call or a cached event
};

struct RoomCall {
    int viewId = 0;
    QString name;
    RoomValues arguments;
    RoomSender sender;
};

struct RoomEvent {
    int code = 0;
    QString content;
    RoomSender sender;
};

} // namespace zorvik
