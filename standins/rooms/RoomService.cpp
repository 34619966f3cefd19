/*
 * Connects clients to rooms: each client can make, find and join rooms, and once in one its
 * requests go on to that room. A frame passes through receive and handle, then through
 * handleInLobby or the room; replies and room messages gather in each peer's outbox until flush
 * sends them. A Peer holds a pointer to its Room, and the room's outlet holds a reference to the
 * Peer. That relies on std::map not moving its entries and on a peer leaving its room before it is
 * erased. A routine that wakes every second handles what runs out with time.
 */
#include "standins/rooms/RoomService.h"

#include <algorithm>
#include <ranges>

namespace zorvik::standin {

using namespace roomwire;

namespace {

constexpr int largestRoom = 255;

// An empty name passes, because create makes one up. Negative times must be turned away here,
// since create only caps them from above.
bool isValid(const CreateRoom& request) {
    const RoomOptions& options = request.options;
    return request.name.size() <= maxNameLength && options.maxPlayers >= 1 &&
           options.maxPlayers <= largestRoom && options.playerTtlMs >= 0 && options.emptyRoomTtlMs >= 0;
}

} // namespace

// Counting rooms from the clock keeps their names apart across restarts: the backend files games by name.
RoomService::RoomService(Scheduler& scheduler, RoomLimits limits)
    : Component(scheduler), lastRoomNumber_(scheduler.unixMillis()) {
    setLimits(limits);
}

void RoomService::setLimits(RoomLimits limits) {
    limits_ = limits;
    // Rooms see memory_ and not limits_, so the two must change together. A lower limit trims
    // nothing by itself; that happens after the next frame from a client.
    memory_.all = limits.memoryBytes;
}

// No frame is larger, so a larger message is refused before it is held whole.
qint64 RoomService::maxMessageBytes() const {
    return maxFrameBytes;
}

void RoomService::accept(std::unique_ptr<Link> link) {
    const int id = ++lastPeerId_;
    // The handlers hold the id and look the Peer up, as its entry is only made further down.
    connect(link.get(), &Link::received, this, [this, id](const QByteArray& frame) {
        if (!receive(peers_.at(id), frame))
            drop(id);
        // These two run after a drop as well, so that the other players hear that this one has
        // gone.
        trimMemory();
        flush();
    });
    connect(link.get(), &Link::closed, this, [this, id] {
        drop(id);
        flush();
    });
    Peer& peer = peers_[id];
    peer.id = id;
    peer.address = link->peerAddress();
    peer.link = std::move(link);
    peer.lastHeard = scheduler().now();
    // Only the accept that finds the routine stopped starts it, so that there is one at a time.
    if (!std::exchange(watching_, true))
        start(watch());
}

std::vector<RoomInfo> RoomService::rooms() const {
    std::vector<RoomInfo> all;
    for (const auto& [key, room] : rooms_)
        all.push_back(room.info());
    return all;
}

bool RoomService::isMaster(const QString& userId) const {
    return std::ranges::any_of(peers_, [&](const auto& entry) {
        const Peer& peer = entry.second;
        return peer.room && peer.room->masterActor() == peer.actor && peer.identity.userId == userId;
    });
}

bool RoomService::holds(const QString& userId, int viewId) const {
    return std::ranges::any_of(peers_, [&](const auto& entry) {
        const Peer& peer = entry.second;
        return peer.room && peer.identity.userId == userId && peer.room->holds(viewId);
    });
}

// False makes the caller drop the client: for a frame that yields no request, or at the first
// request that handle turns down. If the second of three is bad, the first has already taken
// effect and the third is not looked at.
bool RoomService::receive(Peer& peer, const QByteArray& frame) {
    peer.lastHeard = scheduler().now();
    const std::vector<Request> requests = decodeRequests(frame);
    return !requests.empty() &&
           std::ranges::all_of(requests, [&](const Request& request) { return handle(peer, request); });
}

bool RoomService::greet(Peer& peer, const Hello& hello) {
    const qsizetype longest = std::max({hello.version.size(), hello.userId.size(), hello.nickName.size()});
    // An empty user id has to be refused, because handle reads it as "has not said hello yet".
    if (hello.protocol != protocolVersion || hello.userId.isEmpty() || longest > maxNameLength)
        return false;
    peer.identity = hello;
    reply(peer, Welcome{stamp(scheduler().now())});
    return true;
}

bool RoomService::handle(Peer& peer, const Request& request) {
    if (peer.identity.userId.isEmpty()) {
        const auto* hello = std::get_if<Hello>(&request);
        return hello && greet(peer, *hello);
    }
    if (const auto* ping = std::get_if<Ping>(&request)) {
        reply(peer, Pong{ping->clientTime, stamp(scheduler().now())});
        return true;
    }
    if (std::holds_alternative<Ack>(request)) {
        reply(peer, Ack{});
        return true;
    }
    // A name that is too long fails this test and falls through. In the lobby it then counts as an
    // unknown request, which drops the client.
    if (const auto* rename = std::get_if<SetNickName>(&request);
        rename && rename->name.size() <= maxNameLength) {
        peer.identity.nickName = rename->name;
        if (peer.room)
            peer.room->rename(peer.actor, rename->name);
        return true;
    }
    if (!peer.room)
        return handleInLobby(peer, request);
    if (const auto* leaving = std::get_if<Leave>(&request)) {
        leave(peer, leaving->inactive);
        reply(peer, Left{});
        return true;
    }
    return peer.room->handle(peer.actor, request);
}

bool RoomService::handleInLobby(Peer& peer, const Request& request) {
    if (const auto* creation = std::get_if<CreateRoom>(&request)) {
        create(peer, *creation);
    } else if (const auto* byName = std::get_if<JoinRoom>(&request)) {
        join(peer, *byName);
    } else if (const auto* random = std::get_if<JoinRandom>(&request)) {
        joinRandom(peer, random->expected);
    } else if (std::holds_alternative<ListRooms>(request)) {
        RoomList list;
        for (const Room* room : visibleRooms(peer))
            list.rooms.push_back(room->listing());
        reply(peer, list);
    } else {
        return false;
    }
    return true;
}

// Gives the reason, or an empty string after making sure there is a place. That can close an empty
// room, so this is more than a question. With a limit of 4, a client that has four rooms open is
// refused until one of them closes.
QString RoomService::refusalToCreate(const Peer& peer) {
    const auto made = [&](auto same) { return std::ranges::count_if(makers_ | std::views::values, same); };
    if (made([&](const Maker& maker) { return maker.peer == peer.id; }) >= limits_.roomsPerClient ||
        (!peer.address.isEmpty() &&
         made([&](const Maker& maker) { return maker.address == peer.address; }) >= limits_.roomsPerAddress))
        return "You have made as many rooms as anyone may";
    if (rooms_.size() < size_t(limits_.rooms))
        return {};
    // A room in use ranks as infinity, so the smallest value belongs to the room that has been
    // empty longest. Of one empty since 50, one in use and one empty since 20, the last goes. If
    // all are in use, the result is an occupied room, which the next test catches.
    const auto emptiest = std::ranges::min_element(rooms_, {}, [](const auto& entry) {
        return entry.second.isEmpty() ? entry.second.emptySince() : std::numeric_limits<double>::infinity();
    });
    if (emptiest == rooms_.end() || !emptiest->second.isEmpty())
        return "There is no room for another room";
    // This comes first because the key is read from the room's own entry.
    makers_.erase(emptiest->first);
    rooms_.erase(emptiest);
    return {};
}

void RoomService::create(Peer& peer, CreateRoom request) {
    if (!isValid(request))
        return reply(peer, Refused{"These room options are not valid"});
    if (const QString refusal = refusalToCreate(peer); !refusal.isEmpty())
        return reply(peer, Refused{refusal});
    // 5 minutes make 300,000 ms: a request for 600,000 is cut to that, one for 1,000 stays. The
    // most that the command line allows, 1440 minutes, makes 86,400,000, which fits an int.
    const int longest = limits_.keepMinutes * 60'000;
    request.options.playerTtlMs = std::min(request.options.playerTtlMs, longest);
    request.options.emptyRoomTtlMs = std::min(request.options.emptyRoomTtlMs, longest);

    RoomKey key{peer.identity.version, request.name};
    // Runs only when the client gave no name. It counts on until the name is free: 46655 gives
    // "room-zzz" and 46656 "room-1000".
    while (request.name.isEmpty() && (key.second.isEmpty() || rooms_.contains(key)))
        key.second = "room-" + QString::number(++lastRoomNumber_, 36);
    // Builds the Room inside the map, as it can't be copied, and leaves a room that has this key
    // untouched.
    const auto [room, isNew] = rooms_.try_emplace(key, key.second, request.options, memory_);
    if (!isNew)
        return reply(peer, Refused{"A room with this name exists already"});
    makers_[key] = {peer.id, peer.address};
    enter(peer, room->second);
}

void RoomService::join(Peer& peer, const JoinRoom& request) {
    const auto found = rooms_.find({peer.identity.version, request.name});
    if (found == rooms_.end())
        return reply(peer, Refused{"There is no room with this code"});
    const QString refusal = found->second.refusal(peer.identity.userId, request.rejoin);
    if (!refusal.isEmpty())
        return reply(peer, Refused{refusal});
    enter(peer, found->second);
}

// Only properties that the listing shows can match; with none expected, every visible room that
// admits the user does. Of rooms with 2, 3 and 3 players the first with 3 is taken, since a later
// one must have more.
void RoomService::joinRandom(Peer& peer, const RoomProperties& expected) {
    Room* fullest = nullptr;
    for (Room* room : visibleRooms(peer)) {
        const RoomInfo listed = room->listing();
        const bool matches = std::ranges::all_of(expected, [&](const auto& wanted) {
            const auto found = listed.properties.find(wanted.first);
            return found != listed.properties.end() && found->second == wanted.second;
        });
        const bool admits = room->refusal(peer.identity.userId, false).isEmpty();
        if (matches && admits && (!fullest || listed.playerCount > fullest->info().playerCount))
            fullest = room;
    }
    if (!fullest)
        return reply(peer, Refused{"No matching room was found"});
    enter(peer, *fullest);
}

std::vector<Room*> RoomService::visibleRooms(const Peer& peer) {
    std::vector<Room*> visible;
    for (auto& [key, room] : rooms_) {
        if (key.first == peer.identity.version && room.info().isVisible)
            visible.push_back(&room);
    }
    return visible;
}

void RoomService::enter(Peer& peer, Room& room) {
    peer.room = &room;
    peer.actor = room.admit(peer.identity.userId, peer.identity.nickName,
                            [this, &peer](const QByteArray& message) { post(peer, message); });
}

void RoomService::leave(Peer& peer, bool inactive) {
    // The pointer is cleared first, as the next line may destroy the room.
    std::exchange(peer.room, nullptr)->leave(peer.actor, inactive, scheduler().now());
    closeAbandonedRooms();
}

void RoomService::post(Peer& peer, const QByteArray& message) {
    // The test comes before the message is added, so an outbox holds at most maxFrameBytes and one
    // message more. After an early send the id is listed twice; flush skips the second, whose
    // outbox is empty by then.
    if (peer.outbox.size() > maxFrameBytes)
        peer.link->send(std::exchange(peer.outbox, {}));
    if (peer.outbox.isEmpty())
        peersWithMail_.push_back(peer.id);
    peer.outbox += message;
}

// All that one frame caused reaches each client as one frame. Dropping a client makes more mail.
void RoomService::flush() {
    while (!peersWithMail_.empty()) {
        // The list is taken away before the walk, because a drop in here can post to other players
        // and add ids. The outer loop picks those up.
        for (int id : std::exchange(peersWithMail_, {})) {
            const auto found = peers_.find(id);
            if (found == peers_.end() || found->second.outbox.isEmpty())
                continue;
            Peer& peer = found->second;
            peer.link->send(std::exchange(peer.outbox, {}));
            if (peer.link->backlog() > maxBacklogBytes)
                drop(id);
        }
    }
}

void RoomService::reply(Peer& peer, const Notice& notice) {
    post(peer, encodeNotice(notice));
}

void RoomService::dropSilentPeers() {
    for (auto next = peers_.begin(); next != peers_.end();) {
        // Steps on before the drop, since erasing an entry invalidates the iterator to it.
        const auto& [id, peer] = *next++;
        if (scheduler().now() - peer.lastHeard >= silenceSeconds)
            drop(id);
    }
}

// The id must be known, or at throws. The player leaves as inactive, so he may get his old actor
// number back if he rejoins in time.
void RoomService::drop(int id) {
    Peer& peer = peers_.at(id);
    if (peer.room)
        leave(peer, true);
    peers_.erase(id);
}

void RoomService::trimMemory() {
    while (memory_.used > limits_.memoryBytes) {
        const auto largest =
            std::ranges::max_element(rooms_, {}, [](const auto& entry) { return entry.second.bytes(); });
        // Also gives up when the largest room has no kept message left, even if the total is still
        // too high; without this the loop would not end.
        if (largest == rooms_.end() || !largest->second.forgetOldest())
            return;
    }
}

void RoomService::closeAbandonedRooms() {
    std::erase_if(rooms_, [this](const auto& entry) {
        const bool abandoned = entry.second.isAbandoned(scheduler().now());
        // The maker's entry goes with the room, or it would count against that client and address
        // for good.
        if (abandoned)
            makers_.erase(entry.first);
        return abandoned;
    });
}

// Ends once there are neither clients nor rooms; the next accept starts it again. flush comes last
// to send what the steps before it caused.
Routine RoomService::watch() {
    while (!peers_.empty() || !rooms_.empty()) {
        co_await seconds(1);
        for (auto& [key, room] : rooms_)
            room.expireInactivePlayers(scheduler().now());
        closeAbandonedRooms();
        dropSilentPeers();
        flush();
    }
    watching_ = false;
}

} // namespace zorvik::standin
