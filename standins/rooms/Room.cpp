/*
 * Keeps the state of one game room and relays its players' requests to the others as encoded
 * notices. A request enters through handle, is checked against the sender's rights and the limits,
 * changes the state and is then broadcast. Objects and kept messages are stored so that admit can
 * replay them to whoever joins later. Their bytes are counted both here and in a memory total
 * given from outside, and kept messages are dropped first when the room runs short.
 */
#include "standins/rooms/Room.h"

#include <algorithm>
#include <limits>

namespace zorvik::standin {

using namespace roomwire;

namespace {

constexpr int keptPerSender = 16;
constexpr size_t keptPerRoom = 256;
constexpr int objectsPerOwner = 64;
constexpr size_t propertiesPerRoom = 64;
// Leaves room for the whole id range of the last actor, so that actor * viewIdsPerActor plus an
// offset can't overflow an int.
constexpr int lastActorNumber = std::numeric_limits<int>::max() / viewIdsPerActor - 1;

// What an object holds, near enough: its encoded size.
qint64 sizeOf(const RoomObject& object) {
    return encodeNotice(Instantiate{object}).size();
}

} // namespace

Room::Room(QString name, RoomOptions options, RoomMemory& memory)
    : name_(std::move(name)), options_(std::move(options)), memory_(memory) {}

// Returns what the room still holds to the shared total.
Room::~Room() {
    memory_.used -= bytes_;
}

RoomInfo Room::info() const {
    return {name_,           int(members_.size()), options_.maxPlayers,
            options_.isOpen, options_.isVisible,   options_.properties};
}

RoomInfo Room::listing() const {
    RoomInfo listed = info();
    std::erase_if(listed.properties,
                  [this](const auto& entry) { return !options_.lobbyProperties.contains(entry.first); });
    return listed;
}

// An empty answer means the user may enter. An inactive member gets back in even when the room is
// full or closed, and its kept place counts towards maxPlayers meanwhile.
QString Room::refusal(const QString& userId, bool rejoin) const {
    if (const Member* member = memberOf(userId))
        return member->player.isInactive ? "" : "You are already in this room";
    if (rejoin)
        return "Your place in this room has not been kept";
    if (int(members_.size()) >= options_.maxPlayers)
        return "This room is full";
    if (!options_.isOpen || lastActor_ == lastActorNumber)
        return "This room is closed";
    return {};
}

// Checks no limits itself; refusal answers that beforehand. A returning player keeps the old actor
// number, and with it the objects it owns.
int Room::admit(const QString& userId, const QString& nickName, Outlet outlet) {
    const bool created = lastActor_ == 0;
    const Member* returning = memberOf(userId);
    const int actor = returning ? returning->player.actor : ++lastActor_;
    Member& member = members_[actor];
    member.player = {actor, userId, nickName, false};
    member.outlet = std::move(outlet);
    if (master_ == 0)
        master_ = actor;

    Joined joined{created, info(), {}, actor, master_, member.lastViewId};
    for (const auto& [number, other] : members_)
        joined.players.push_back(other.player);
    // The order matters to the newcomer: first the room and its players, then the objects, then
    // the kept messages, which may refer to those objects. The others hear of the arrival last.
    sendTo(actor, joined);
    for (const auto& [viewId, object] : objects_)
        sendTo(actor, Instantiate{object});
    for (const Kept& kept : kept_)
        member.outlet(kept.message);
    broadcast(PlayerEntered{member.player}, actor);
    return actor;
}

// A place is kept only when the room has a time for it: with playerTtlMs 60000, a player leaving
// at 100 expires at 160. Otherwise the player and its objects go at once.
void Room::leave(int actor, bool inactive, double now) {
    inactive = inactive && options_.playerTtlMs > 0;
    if (inactive) {
        Member& member = members_.at(actor);
        member.player.isInactive = true;
        member.outlet = {};
        member.expiresAt = now + options_.playerTtlMs / 1000.0;
    } else {
        remove(actor);
    }
    const bool wasMaster = actor == master_;
    // Chosen after the leaver is inactive or removed, so it can't be picked again.
    if (wasMaster)
        master_ = firstActiveActor();
    // Only the last active player's leaving starts the empty time; inactive players who expire
    // later don't restart it.
    if (wasMaster && master_ == 0)
        emptySince_ = now;
    broadcast(PlayerLeft{actor, inactive, wasMaster ? master_ : 0});
}

void Room::rename(int actor, const QString& name) {
    members_.at(actor).player.nickName = name;
    broadcast(PlayerRenamed{actor, name}, actor);
}

// False means the request was refused. One merely overtaken by another player's action still
// returns true.
bool Room::handle(int actor, const Request& request) {
    return std::visit([&](const auto& held) { return apply(actor, held); }, request);
}

void Room::expireInactivePlayers(double now) {
    for (auto next = members_.begin(); next != members_.end();) {
        // Steps on before leave can erase the entry the iterator stood on.
        const auto& [actor, member] = *next++;
        if (member.player.isInactive && member.expiresAt <= now)
            leave(actor, false, now);
    }
}

// No master means no active player. With emptyRoomTtlMs 5000 and the room empty since 20, this
// turns true at 25.
bool Room::isAbandoned(double now) const {
    return master_ == 0 && now >= emptySince_ + options_.emptyRoomTtlMs / 1000.0;
}

bool Room::apply(int actor, const SetMaster& request) {
    if (actor != master_)
        return false;
    const auto heir = members_.find(request.actor);
    if (heir == members_.end() || heir->second.player.isInactive) {
        // The heir left while the request was under way, and the sender has already stepped down.
        sendTo(actor, SetMaster{actor});
        return true;
    }
    master_ = request.actor;
    broadcast(request, actor);
    return true;
}

bool Room::apply(int actor, const SetAccess& request) {
    if (actor != master_)
        return false;
    options_.isOpen = request.isOpen;
    options_.isVisible = request.isVisible;
    broadcast(request, actor);
    return true;
}

bool Room::apply(int actor, const SetProperties& request) {
    // insert skips keys already present, so the changes win: {a: 2} over {a: 1, b: 3} gives {a: 2,
    // b: 3}. The limit applies to the merged set, before anything is stored.
    RoomProperties merged = request.changed;
    merged.insert(options_.properties.begin(), options_.properties.end());
    if (actor != master_ || merged.size() > propertiesPerRoom)
        return false;
    options_.properties = std::move(merged);
    broadcast(request, actor);
    return true;
}

// Owner 0 marks an object of the room itself, which only the master may create. The id must lie in
// the sender's own range: were viewIdsPerActor 1000, actor 3 could use 3000 to 3999.
bool Room::apply(int actor, const Instantiate& request) {
    const RoomObject& object = request.object;
    const bool mayOwn = object.owner == actor || (object.owner == 0 && actor == master_);
    const bool idIsFree = object.viewId / viewIdsPerActor == actor && !objects_.contains(object.viewId);
    const auto owned = std::ranges::count_if(
        objects_, [&](const auto& entry) { return entry.second.owner == object.owner; });
    if (!mayOwn || !idIsFree || owned >= objectsPerOwner)
        return false;
    // Kept messages make way for the room's state; what is left of them is older than it.
    const qint64 size = sizeOf(object);
    while (bytes_ + size > memory_.perRoom && forgetOldest()) {
    }
    if (bytes_ + size > memory_.perRoom || memory_.used + size > memory_.all)
        return false;
    count(size);
    objects_[object.viewId] = object;
    // Sent back in Joined when the player returns.
    members_.at(actor).lastViewId = object.viewId;
    broadcast(request, actor);
    return true;
}

bool Room::apply(int actor, const Destroy& request) {
    if (!objects_.contains(request.viewId) || !controls(actor, request.viewId))
        return false;
    // Counted while the object is still there to be measured.
    count(-sizeOf(objects_.at(request.viewId)));
    objects_.erase(request.viewId);
    forgetKept([&](const Kept& kept) { return kept.viewId == request.viewId; });
    broadcast(Destroyed{request.viewId, senderOf(actor)}, actor);
    return true;
}

// A call on an object already gone is dropped quietly, since its sender could not have known.
bool Room::apply(int actor, const Call& request) {
    if (!holds(request.viewId))
        return true; // removed while the call was under way
    // Actor numbers start at 1, so excluding 0 excludes nobody and AllViaServer reaches the sender
    // too.
    RoomCall call{request.viewId, request.name, request.arguments, senderOf(actor)};
    if (request.target == RpcTarget::MasterClient)
        sendTo(master_, MasterCall{call});
    else
        broadcast(call, request.target == RpcTarget::AllViaServer ? 0 : actor);
    if (request.target == RpcTarget::AllBuffered) {
        // Marked after the live broadcast, so only the kept copy says that it is a replay.
        call.sender.replayed = true;
        keep(actor, call.viewId, call);
    }
    return true;
}

// Forgets the calls of every sender on this view, not just the requester's own.
bool Room::apply(int actor, const RemoveBuffered& request) {
    if (!holds(request.viewId))
        return true;
    if (actor != master_ && !controls(actor, request.viewId))
        return false;
    forgetKept([&](const Kept& kept) { return kept.viewId == request.viewId; });
    return true;
}

bool Room::apply(int actor, const Raise& request) {
    if (request.code < 0 || request.code >= firstServiceEvent)
        return false;
    RoomEvent event{request.code, request.content, senderOf(actor)};
    broadcast(event, actor);
    if (request.cached) {
        event.sender.replayed = true;
        // Stored under noView, which sets events apart from calls when keep counts and when a
        // player is removed.
        keep(actor, noView, event);
    }
    return true;
}

const Room::Member* Room::memberOf(const QString& userId) const {
    for (const auto& [actor, member] : members_) {
        if (member.player.userId == userId)
            return &member;
    }
    return nullptr;
}

int Room::firstActiveActor() const {
    for (const auto& [actor, member] : members_) {
        if (!member.player.isInactive)
            return actor;
    }
    return 0;
}

bool Room::holds(int viewId) const {
    return isSceneView(viewId) || objects_.contains(viewId);
}

// The master controls whatever has no owner: scene views and objects with owner 0.
bool Room::controls(int actor, int viewId) const {
    const auto object = objects_.find(viewId);
    const int owner = object == objects_.end() ? 0 : object->second.owner;
    return actor == (owner != 0 ? owner : master_);
}

// Looks the actor up, so it must still be a member.
RoomSender Room::senderOf(int actor) const {
    return {actor, members_.at(actor).player.userId, actor == master_, false};
}

// Needs an active member: the outlet of an inactive one is empty, and calling it would throw.
void Room::sendTo(int actor, const Notice& notice) const {
    members_.at(actor).outlet(encodeNotice(notice));
}

void Room::broadcast(const Notice& notice, int except) const {
    const QByteArray message = encodeNotice(notice);
    for (const auto& [actor, member] : members_) {
        if (actor != except && member.outlet)
            member.outlet(message);
    }
}

// The allowance is per sender and kind, so that nobody's chatter pushes out the master's state.
void Room::keep(int actor, int viewId, const Notice& notice) {
    const auto sameAllowance = [&](const Kept& kept) {
        return kept.actor == actor && (kept.viewId == noView) == (viewId == noView);
    };
    // A sender's 17th event replaces its oldest event and leaves its calls alone. The room's total
    // doesn't grow then, so keptPerRoom matters only in the other branch.
    if (std::ranges::count_if(kept_, sameAllowance) >= keptPerSender) {
        const auto oldest = std::ranges::find_if(kept_, sameAllowance);
        count(-oldest->message.size());
        kept_.erase(oldest);
    } else if (kept_.size() >= keptPerRoom) {
        forgetOldest();
    }
    Kept& kept = kept_.emplace_back(actor, viewId, encodeNotice(notice));
    count(kept.message.size());
    // When objects fill the room, this may drop even the message just added.
    while (bytes_ > memory_.perRoom && forgetOldest()) {
    }
}

bool Room::forgetOldest() {
    if (kept_.empty())
        return false;
    count(-kept_.front().message.size());
    kept_.pop_front();
    return true;
}

// Asks twice about each message that goes, so the test must give the same answer both times.
void Room::forgetKept(const std::function<bool(const Kept&)>& which) {
    std::erase_if(kept_, [&](const Kept& kept) {
        if (which(kept))
            count(-kept.message.size());
        return which(kept);
    });
}

// The one place where both totals change, which keeps the destructor's subtraction exact.
void Room::count(qint64 bytes) {
    bytes_ += bytes;
    memory_.used += bytes;
}

void Room::remove(int actor) {
    members_.erase(actor);
    // Objects go before messages, because the test below uses holds: calls on the leaver's objects
    // vanish whoever sent them, while its calls on other views stay. Its events go only with
    // cleanupCacheOnLeave.
    std::erase_if(objects_, [&](const auto& entry) {
        if (entry.second.owner == actor)
            count(-sizeOf(entry.second));
        return entry.second.owner == actor;
    });
    forgetKept([&](const Kept& kept) {
        return kept.viewId == noView ? options_.cleanupCacheOnLeave && kept.actor == actor
                                     : !holds(kept.viewId);
    });
}

} // namespace zorvik::standin
