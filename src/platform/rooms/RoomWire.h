#pragma once

#include "platform/rooms/RoomTypes.h"

#include <QByteArray>

/// The messages that pass between RoomClient and the room service; see docs/room-protocol.md.
namespace zorvik::roomwire {

inline constexpr int protocolVersion = 1;
inline constexpr qsizetype maxRequestBytes = 32 * 1024;
inline constexpr qsizetype maxFrameBytes = 256 * 1024;
inline constexpr qsizetype maxNameLength = 128;
inline constexpr double pingSeconds = 2;
inline constexpr double silenceSeconds = 10;

/// Each actor numbers its objects from its own block, so creating one needs no round trip.
inline constexpr int viewIdsPerActor = lastSceneViewId + 1;

struct Hello {
    int protocol = protocolVersion;
    QString version;
    QString userId;
    QString nickName;
};
struct Ping {
    int clientTime = 0;
};
struct CreateRoom {
    QString name;
    RoomOptions options;
};
struct JoinRoom {
    QString name;
    bool rejoin = false;
};
struct JoinRandom {
    RoomProperties expected;
};
struct ListRooms {};
struct Leave {
    bool inactive = false;
};
struct SetNickName {
    QString name;
};
struct SetMaster {
    int actor = 0;
};
struct SetAccess {
    bool isOpen = false;
    bool isVisible = false;
};
struct SetProperties {
    RoomProperties changed;
};
struct Instantiate {
    RoomObject object;
};
struct Destroy {
    int viewId = 0;
};
struct Call {
    int viewId = 0;
    QString name;
    RpcTarget target = RpcTarget::All;
    RoomValues arguments;
};
struct RemoveBuffered {
    int viewId = 0;
};
struct Raise {
    int code = 0;
    QString content;
    bool cached = false;
};
struct Ack {};

struct Welcome {
    int serverTime = 0;
};
struct Pong {
    int clientTime = 0;
    int serverTime = 0;
};
struct Refused {
    QString message;
};
struct RoomList {
    std::vector<RoomInfo> rooms;
};
struct Joined {
    bool created = false;
    RoomInfo room;
    std::vector<RoomPlayer> players;
    int actor = 0;
    int master = 0;
    int lastViewId = 0; // the last id that this actor used; matters after a rejoin
};
struct Left {};
struct PlayerEntered {
    RoomPlayer player;
};
struct PlayerLeft {
    int actor = 0;
    bool inactive = false;
    int newMaster = 0; // 0 unless the leaver was the master
};
struct PlayerRenamed {
    int actor = 0;
    QString name;
};
struct Destroyed {
    int viewId = 0;
    RoomSender sender;
};
struct MasterCall {
    RoomCall call;
};

/// A message's first byte is its position in these lists: add to the end only.
using Request =
    std::variant<Hello, Ping, CreateRoom, JoinRoom, JoinRandom, ListRooms, Leave, SetNickName, SetMaster,
                 SetAccess, SetProperties, Instantiate, Destroy, Call, RemoveBuffered, Raise, Ack>;
using Notice = std::variant<Welcome, Pong, Refused, RoomList, Joined, Left, PlayerEntered, PlayerLeft,
                            PlayerRenamed, SetMaster, SetAccess, SetProperties, Instantiate, Destroyed,
                            RoomCall, RoomEvent, MasterCall, Ack>;

QByteArray encodeRequest(const Request& request);
QByteArray encodeNotice(const Notice& notice);
/// A frame is one or more messages, end to end. Any fault in it gives an empty list.
std::vector<Request> decodeRequests(const QByteArray& frame);
std::vector<Notice> decodeNotices(const QByteArray& frame);

/// Milliseconds as a 32-bit stamp that wraps around, and the signed distance between two stamps.
int stamp(double seconds);
int stampDifference(int later, int earlier);

} // namespace zorvik::roomwire
