// RoomClient inside a room: what it sends, and how its copy of the room follows what arrives.
#include "platform/rooms/RoomClient.h"

#include <algorithm>

namespace zorvik {

using namespace roomwire;

// Sending comes first, so that whatever a local handler sends in turn reaches the others after it.
template <class Change>
bool RoomClient::share(const Change& change) {
    // A request too large to send leaves the local copy untouched as well.
    if (!send(change))
        return false;
    // The same overloads handle notices from the service, so a change has one implementation for
    // both directions.
    apply(change);
    return true;
}

const RoomPlayer* RoomClient::player(int actor) const {
    const auto found = std::ranges::find(copy_.players, actor, &RoomPlayer::actor);
    return found == copy_.players.end() ? nullptr : &*found;
}

int RoomClient::nextActor(int actor) const {
    int first = 0;
    // Needs the players in ascending order. With 1, 3 and 5 active, the next after 3 is 5, and
    // after 5 it is 1, remembered in `first`. If 1 is inactive, 5 leads to 3.
    for (const RoomPlayer& other : copy_.players) {
        if (other.isInactive || other.actor == actor)
            continue;
        if (other.actor > actor)
            return other.actor;
        first = first ? first : other.actor;
    }
    return first;
}

bool RoomClient::setMaster(int actor) {
    const RoomPlayer* heir = player(actor);
    return isMaster() && heir && !heir->isInactive && actor != localActor() && share(SetMaster{actor});
}

bool RoomClient::setRoomAccess(bool isOpen, bool isVisible) {
    // Asking for what is already set succeeds without sending, but still only for the master.
    const bool unchanged = room().isOpen == isOpen && room().isVisible == isVisible;
    return isMaster() && (unchanged || share(SetAccess{isOpen, isVisible}));
}

bool RoomClient::setRoomProperties(const RoomProperties& changed) {
    return isMaster() && share(SetProperties{changed});
}

bool RoomClient::removeBufferedCalls(int viewId) {
    return (isMaster() || controls(viewId)) && send(RemoveBuffered{viewId});
}

int RoomClient::instantiate(const QString& prefab, const RoomValues& data) {
    return inRoom() ? createObject(localActor(), prefab, data) : 0;
}

int RoomClient::instantiateRoomObject(const QString& prefab, const RoomValues& data) {
    return isMaster() ? createObject(0, prefab, data) : 0;
}

bool RoomClient::destroyObject(int viewId) {
    // `controls` alone is not enough: it also accepts scene views for the master, and those need
    // not have an entry in `objects_` to remove.
    if (!object(viewId) || !controls(viewId))
        return false;
    send(Destroy{viewId});
    // Removed directly rather than through `apply`, so this client gets `objectDestroyed` but not
    // the event that goes with a Destroyed notice.
    removeObject(viewId);
    return true;
}

const RoomObject* RoomClient::object(int viewId) const {
    const auto found = objects_.find(viewId);
    return found == objects_.end() ? nullptr : &found->second;
}

bool RoomClient::controls(int viewId) const {
    return controls(asSender(), viewId);
}

bool RoomClient::controls(const RoomSender& sender, int viewId) const {
    const RoomObject* held = object(viewId);
    // An owner other than 0 decides alone: if actor 3 owns the object, master 1 does not control
    // it. Room objects and scene views fall to whoever was master when the message was sent, even
    // if the role has moved since.
    return held && held->owner != 0 ? held->owner == sender.actor : holds(viewId) && sender.wasMaster;
}

bool RoomClient::call(int viewId, const QString& name, RpcTarget target, RoomValues arguments) {
    if (!holds(viewId))
        return false;
    // A master calling the master needs no round trip; the call is handled here and nothing is
    // sent.
    const bool staysHere = target == RpcTarget::MasterClient && isMaster();
    if (!staysHere && !send(Call{viewId, name, target, arguments}))
        return false;
    // For the remaining targets nothing is emitted here, and true only means that the call was
    // queued.
    if (staysHere || target == RpcTarget::All || target == RpcTarget::AllBuffered)
        emit callReceived({viewId, name, std::move(arguments), asSender()});
    return true;
}

bool RoomClient::raiseEvent(int code, const QString& content, bool cached) {
    // Codes from `firstServiceEvent` on are kept for the service, so players cannot raise them.
    return inRoom() && code >= 0 && code < firstServiceEvent && send(Raise{code, content, cached});
}

void RoomClient::releaseMessages() {
    // The exchange makes a second release do nothing, so only one delivery is scheduled.
    if (inRoom() && std::exchange(holding_, false))
        after(0, [this] { deliverHeld(); });
}

void RoomClient::deliverHeld() {
    while (!holding_ && !held_.empty()) {
        // Moved out before delivery, because a handler that leaves the room clears the queue. The
        // loop tests it afresh each time for the same reason.
        const Notice notice = std::move(held_.front());
        held_.pop_front();
        deliver(notice);
    }
}

void RoomClient::deliver(const Notice& notice) {
    // Picks the overload by type. A notice type without one of its own lands in the empty generic
    // `apply` and is ignored without a warning.
    std::visit([this](const auto& held) { apply(held); }, notice);
}

void RoomClient::apply(const PlayerEntered& notice) {
    auto& players = copy_.players;
    // A player who comes back from being inactive is still listed, so the old entry is replaced,
    // not doubled. The insertion keeps the order by actor that `nextActor` needs.
    std::erase_if(players, [&](const RoomPlayer& known) { return known.actor == notice.player.actor; });
    players.insert(std::ranges::upper_bound(players, notice.player.actor, {}, &RoomPlayer::actor),
                   notice.player);
    copy_.room.playerCount = int(players.size());
    emit playerEntered(notice.player);
}

// Any handler may leave the room, after which nothing more is reported.
void RoomClient::apply(const PlayerLeft& notice) {
    const auto found = std::ranges::find(copy_.players, notice.actor, &RoomPlayer::actor);
    if (found == copy_.players.end())
        return;
    found->isInactive = notice.inactive;
    // A copy, since the entry may be erased below and handlers may empty the whole list. An
    // inactive player stays listed and is still counted.
    const RoomPlayer leaver = *found;
    if (!notice.inactive)
        copy_.players.erase(found);
    copy_.room.playerCount = int(copy_.players.size());
    if (notice.newMaster != 0)
        copy_.master = notice.newMaster;

    // Collected first, because each removal changes `objects_` and a handler may clear it. The
    // objects of an inactive player stay.
    std::vector<int> orphans;
    for (const auto& [viewId, held] : objects_) {
        if (held.owner == leaver.actor && !notice.inactive)
            orphans.push_back(viewId);
    }
    // A new master is named only if the leaver held the role, so that doubles as the sender's
    // master flag. Once a handler has left the room, the remaining ids are no longer found and
    // nothing is reported for them.
    for (int viewId : orphans)
        apply(Destroyed{viewId, {leaver.actor, leaver.userId, notice.newMaster != 0, false}});
    // If actor 2 inherits the role and a handler above passes it on to 3, that change has already
    // been reported, and the stale signal for 2 is skipped.
    if (notice.newMaster != 0 && notice.newMaster == masterActor())
        emit masterChanged(notice.newMaster);
    if (inRoom())
        emit playerLeft(leaver);
}

void RoomClient::apply(const PlayerRenamed& notice) {
    const auto found = std::ranges::find(copy_.players, notice.actor, &RoomPlayer::actor);
    if (found == copy_.players.end())
        return;
    found->nickName = notice.name;
    // Emits a copy, as a handler that leaves the room would destroy the listed entry.
    emit playerPropertiesChanged(RoomPlayer(*found));
}

void RoomClient::apply(const SetMaster& notice) {
    copy_.master = notice.actor;
    emit masterChanged(notice.actor);
}

void RoomClient::apply(const SetAccess& notice) {
    copy_.room.isOpen = notice.isOpen;
    copy_.room.isVisible = notice.isVisible;
}

void RoomClient::apply(const SetProperties& notice) {
    // Merges: keys that are not named keep their values.
    for (const auto& [key, value] : notice.changed)
        copy_.room.properties[key] = value;
    emit roomPropertiesChanged(notice.changed);
}

void RoomClient::apply(const Instantiate& notice) {
    // An id that is already held keeps its first object, and no second signal is sent.
    if (objects_.emplace(notice.object.viewId, notice.object).second)
        emit objectCreated(notice.object);
}

void RoomClient::apply(const Destroyed& notice) {
    if (!object(notice.viewId))
        return;
    removeObject(notice.viewId);
    // The handler of `objectDestroyed` may have left the room, in which case the event is not
    // reported.
    if (inRoom())
        emit eventReceived({objectRemovedEvent, QString::number(notice.viewId), notice.sender});
}

void RoomClient::apply(const RoomCall& call) {
    if (holds(call.viewId))
        emit callReceived(call);
}

void RoomClient::apply(const MasterCall& notice) {
    if (isMaster()) // not so when the call crossed this client's hand-over
        apply(notice.call);
}

void RoomClient::apply(const RoomEvent& event) {
    emit eventReceived(event);
}

int RoomClient::createObject(int owner, const QString& prefab, const RoomValues& data) {
    // A reference, so each new id is also remembered as the starting point for the next.
    int& viewId = copy_.lastViewId;
    do
        viewId = localActor() * viewIdsPerActor + viewId % viewIdsPerActor % lastSceneViewId + 1;
    while (objects_.contains(viewId));
    const Instantiate request{{viewId, owner, prefab, data}};
    // Returns the id from the request, not through the reference: a handler of `objectCreated` may
    // leave the room, which resets `lastViewId`.
    return share(request) ? request.object.viewId : 0;
}

void RoomClient::removeObject(int viewId) {
    // Extracting keeps the object alive through the signal, even if a handler clears `objects_`.
    // The id must exist, which both callers check first.
    const auto removed = objects_.extract(viewId);
    emit objectDestroyed(removed.mapped());
}

bool RoomClient::holds(int viewId) const {
    return inRoom() && (isSceneView(viewId) || objects_.contains(viewId));
}

RoomSender RoomClient::asSender() const {
    return {localActor(), userId(), isMaster(), false};
}

} // namespace zorvik
