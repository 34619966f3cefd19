// The connection, and the way into and out of a room. What happens inside one is in RoomTraffic.cpp.
#include "platform/rooms/RoomClient.h"

#include <limits>

namespace zorvik {

using namespace roomwire;

namespace {

// Checked before a frame is taken in, so the queue can pass this number by the contents of one
// frame.
constexpr size_t maxHeldNotices = 10000;

} // namespace

RoomClient::RoomClient(Scheduler& scheduler, Dialer& dialer, QString address)
    : Component(scheduler), dialer_(dialer), address_(std::move(address)) {}

bool RoomClient::connectToService(const QString& version, const QString& userId) {
    if (state_ != RoomState::Disconnected)
        return false;
    // Another user must not inherit the nickname, or rejoin the room, of the one before.
    if (userId != hello_.userId) {
        hello_.nickName.clear();
        lastRoomName_.clear();
    }
    hello_.version = version;
    hello_.userId = userId;
    return dial();
}

bool RoomClient::reconnect() {
    return state_ == RoomState::Disconnected && !hello_.userId.isEmpty() && dial();
}

bool RoomClient::reconnectAndRejoin() {
    // The room name is tested first because `reconnect` already starts dialling.
    if (lastRoomName_.isEmpty() || !reconnect())
        return false;
    rejoinWhenConnected_ = true;
    return true;
}

void RoomClient::disconnectFromService() {
    if (!link_ || state_ == RoomState::Disconnecting)
        return;
    // Handlers of this change can still send, as the room and the link are both there. The flush
    // must follow it and come before `close`, which delivers only what the link has been given.
    setState(RoomState::Disconnecting);
    flush();
    link_->close();
    forgetRoom();
    stopAll();
    // Scheduled after `stopAll`, which would otherwise cancel it too. `disconnected` is thus
    // emitted on a later turn, not inside this call.
    after(0, [this] { drop("Disconnected on request"); });
}

void RoomClient::flush() {
    if (!outbox_.isEmpty())
        link_->send(std::exchange(outbox_, {}));
}

bool RoomClient::whenDelivered(std::function<void()> callback) {
    if (!isConnected())
        return false;
    // Callbacks wait in the order of their Ack requests; `onAck` takes the front one for each Ack
    // that comes back.
    awaitingAck_.push_back(std::move(callback));
    return send(Ack{});
}

bool RoomClient::isConnected() const {
    // Relies on the order of the enumerators: joining, being in a room and leaving all count as
    // connected.
    return state_ >= RoomState::ConnectedToMaster && state_ < RoomState::Disconnecting;
}

void RoomClient::setNickName(const QString& name) {
    hello_.nickName = name.left(maxNameLength);
    // While authenticating, the hello has already been queued with the old name, so the new one
    // needs its own request. Before that, the hello itself will carry it.
    if (isConnected() || state_ == RoomState::Authenticating)
        send(SetNickName{hello_.nickName});
    apply(PlayerRenamed{localActor(), hello_.nickName});
}

int RoomClient::serverTimestamp() const {
    // The offset is this clock minus the service's. With an offset of 800, a local stamp of 5100
    // gives 4300.
    return stampDifference(stamp(scheduler().now()), clockOffsetMs_);
}

int RoomClient::elapsedMs(int since) const {
    return stampDifference(serverTimestamp(), since);
}

bool RoomClient::createRoom(const QString& name, const RoomOptions& options) {
    return requestEntry(CreateRoom{name, options}, &RoomClient::createRoomFailed);
}

bool RoomClient::joinRoom(const QString& name) {
    return requestEntry(JoinRoom{name, false}, &RoomClient::joinRoomFailed);
}

bool RoomClient::joinRandomRoom(const RoomProperties& expected) {
    return requestEntry(JoinRandom{expected}, &RoomClient::joinRandomFailed);
}

bool RoomClient::requestRoomList() {
    return state_ == RoomState::ConnectedToMaster && send(ListRooms{});
}

bool RoomClient::leaveRoom(bool becomeInactive) {
    if (state_ != RoomState::Joined)
        return false;
    send(Leave{becomeInactive});
    // An inactive player keeps a place in the room, so the name stays for `reconnectAndRejoin`.
    if (!becomeInactive)
        lastRoomName_.clear();
    // Done before the state changes, so that handlers already find `inRoom` false. Room notices
    // still on their way are then ignored by `route`.
    forgetRoom();
    setState(RoomState::Leaving);
    return true;
}

bool RoomClient::dial() {
    link_ = dialer_.dial(address_);
    connect(link_.get(), &Link::opened, this, [this] {
        send(hello_);
        setState(RoomState::Authenticating);
    });
    connect(link_.get(), &Link::received, this, &RoomClient::receive);
    connect(link_.get(), &Link::closed, this,
            [this] { drop("The connection to the room service was lost"); });
    // Counts the silence from now, not from the last frame of an earlier connection. The heartbeat
    // starts here too, so a dial or a hello that gets no answer also ends in `drop`.
    lastHeard_ = scheduler().now();
    after(pingSeconds, [this] { heartbeat(); });
    setState(RoomState::Connecting);
    return true;
}

bool RoomClient::send(const Request& request) {
    const QByteArray message = encodeRequest(request);
    // Refused before anything is queued, so a caller that gets false has changed nothing.
    if (message.size() > maxRequestBytes)
        return false;
    // A turn that outgrows one frame is split here, between two messages and never inside one.
    if (outbox_.size() + message.size() > maxFrameBytes)
        flush();
    // Only the first message in an empty outbox schedules the flush; later ones in the same turn
    // ride along.
    if (outbox_.isEmpty())
        after(0, [this] { flush(); });
    outbox_ += message;
    return true;
}

bool RoomClient::requestEntry(const Request& request, Failure failure) {
    if (state_ != RoomState::ConnectedToMaster || !send(request))
        return false;
    entryFailure_ = failure;
    setState(RoomState::Joining);
    return true;
}

void RoomClient::setState(RoomState state) {
    // `state_` is already new when the signal fires, so handlers that ask `state` see the current
    // value.
    emit stateChanged(std::exchange(state_, state), state);
}

void RoomClient::heartbeat() {
    // Any frame that can be decoded resets the silence. The pings below draw a Pong even from a
    // quiet room.
    if (scheduler().now() - lastHeard_ >= silenceSeconds)
        return drop("The room service does not answer");
    if (isConnected())
        send(Ping{stamp(scheduler().now())});
    after(pingSeconds, [this] { heartbeat(); });
}

void RoomClient::drop(const QString& reason) {
    // Everything is reset before the signals, so a handler may reconnect at once. Callbacks
    // waiting for an Ack are discarded without being called, while `lastRoomName_` survives for a
    // rejoin.
    link_.reset();
    outbox_.clear();
    awaitingAck_.clear();
    stopAll();
    forgetRoom();
    rejoinWhenConnected_ = false;
    setState(RoomState::Disconnected);
    emit disconnected(reason);
}

void RoomClient::forgetRoom() {
    copy_ = {};
    objects_.clear();
    held_.clear();
}

void RoomClient::receive(const QByteArray& frame) {
    std::vector<Notice> notices = decodeNotices(frame);
    if (notices.empty() || held_.size() >= maxHeldNotices)
        return drop("The room service cannot be understood");
    lastHeard_ = scheduler().now();
    for (Notice& notice : notices) {
        // A handler of an earlier notice may have asked to disconnect; the rest of the frame is
        // then skipped.
        if (state_ != RoomState::Disconnecting)
            route(std::move(notice));
    }
}

void RoomClient::route(Notice&& notice) {
    // The order of the tests matters. Clock and Ack notices are handled even while the room is
    // held back or already left. Room notices queue behind older held ones even after
    // `releaseMessages`, since delivery starts a turn later and they would otherwise overtake. The
    // replies below count only in the state that waits for them and are ignored in others.
    if (const auto* pong = std::get_if<Pong>(&notice))
        syncClock(*pong);
    else if (std::holds_alternative<Ack>(notice))
        onAck();
    else if (inRoom() && (holding_ || !held_.empty()))
        held_.push_back(std::move(notice));
    else if (inRoom())
        deliver(notice);
    else if (const auto* list = std::get_if<RoomList>(&notice))
        emit roomListUpdated(list->rooms);
    else if (const auto* welcome = std::get_if<Welcome>(&notice);
             welcome && state_ == RoomState::Authenticating)
        onWelcome(*welcome);
    else if (const auto* joined = std::get_if<Joined>(&notice); joined && state_ == RoomState::Joining)
        onJoined(*joined);
    else if (const auto* refused = std::get_if<Refused>(&notice); refused && state_ == RoomState::Joining)
        onRefused(refused->message);
    else if (std::holds_alternative<Left>(notice) && state_ == RoomState::Leaving)
        onLeft();
}

void RoomClient::onAck() {
    if (awaitingAck_.empty())
        return;
    // Taken off the queue first, because the callback may add another one or drop the connection,
    // which clears the queue.
    const std::function<void()> callback = std::move(awaitingAck_.front());
    awaitingAck_.pop_front();
    callback();
}

void RoomClient::onWelcome(const Welcome& welcome) {
    const int now = stamp(scheduler().now());
    // A first estimate that ignores the travel time of the welcome. The maximum below lets the
    // first valid Pong replace it.
    clockOffsetMs_ = stampDifference(now, welcome.serverTime);
    bestRoundTripMs_ = std::numeric_limits<int>::max();
    send(Ping{now});
    if (std::exchange(rejoinWhenConnected_, false)) {
        send(JoinRoom{lastRoomName_, true});
        // No failure signal: a refused rejoin ends in `connectedToMaster` instead.
        entryFailure_ = nullptr;
        setState(RoomState::Joining);
        return;
    }
    setState(RoomState::ConnectedToMaster);
    emit connectedToMaster();
}

// The quickest round trip leaves the least doubt about when the service read its clock.
void RoomClient::syncClock(const Pong& pong) {
    const int now = stamp(scheduler().now());
    const int roundTrip = stampDifference(now, pong.clientTime);
    if (roundTrip < 0 || roundTrip > bestRoundTripMs_)
        return;
    bestRoundTripMs_ = roundTrip;
    // Assumes that the service read its clock halfway through. Sent at 960, back at 1000, server
    // time 700: the midpoint is 980 and the offset 280.
    clockOffsetMs_ = stampDifference(stampDifference(now, roundTrip / 2), pong.serverTime);
}

void RoomClient::onRefused(const QString& message) {
    // Read before the state changes, as a handler may start another join and overwrite it.
    const Failure failure = entryFailure_;
    setState(RoomState::ConnectedToMaster);
    if (failure)
        emit(this->*failure)(message);
    else
        emit connectedToMaster();
}

void RoomClient::onJoined(const Joined& joined) {
    copy_ = joined;
    // Taken from the reply, since a room created without a name gets one from the service.
    lastRoomName_ = joined.room.name;
    holding_ = true;
    setState(RoomState::Joined);
    // A handler of any of these signals may leave the room, hence the repeated test.
    if (joined.created && inRoom())
        emit createdRoom();
    if (inRoom())
        emit joinedRoom();
}

void RoomClient::onLeft() {
    setState(RoomState::ConnectedToMaster);
    emit leftRoom();
    // A handler of `leftRoom` may already have entered another room or disconnected.
    if (state_ == RoomState::ConnectedToMaster)
        emit connectedToMaster();
}

} // namespace zorvik
