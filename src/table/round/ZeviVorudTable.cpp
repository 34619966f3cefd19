/*
 * Ties the parts of the table together: it turns room signals into calls on them, holds the round
 * state they share, and keeps that state equal across clients. The master changes managerInfo and
 * sends it out with broadcast(); the others replace theirs in SyncRoom() and bring their seats
 * into line with it. A loop once a second repeats the broadcast and drives the waiting text and
 * the bots.
 */
#include "table/round/ZeviVorudTable.h"

#include "platform/device/Device.h"
#include "platform/device/Platform.h"
#include "platform/engine/Random.h"
#include "table/protocol/Amounts.h"
#include "table/round/SeatInput.h"

namespace zorvik {
namespace {

constexpr double blindTurns = 4;

// The fields are filled by position. Table kinds outside the first condition get zeros throughout,
// apart from the boot at a NoLimit table, so leastBalance() comes to 0 or to the boot there.
TableInfo limitsOf(const TableChoice& choice) {
    const eTable kind = choice.currentTable;
    if (movesBalances(kind) || kind == eTable::Joker)
        return {blindTurns, choice.chalLimit, choice.potLimit, choice.bootAmount};
    return {0, 0, 0, kind == eTable::NoLimit ? choice.bootAmount : 0};
}

} // namespace

ZeviVorudTable::ZeviVorudTable(Platform& platform, PlayerSave& session, RoomClient& rooms)
    : Component(platform.scheduler), rooms(rooms), session(session), random(platform.random),
      typeTable(session.choice.currentTable), tableInfo(limitsOf(session.choice)),
      view(platform, session, rooms), deckManager(random), agenda(platform.scheduler) {
    if (isMaster()) {
        // Must precede seating.enter(), which on a cash table sends this id to the backend.
        newRoundId();
        managerInfo.currentChance = -1;
    }
    if (rooms.inRoom())
        session.choice.FullRoomName = rooms.room().name;
    listenToRoom();
    connectSeatInput(*this);
    connect(&platform.device, &Device::pausedChanged, this,
            [this](bool paused) { presence.OnApplicationPause(paused); });
    connect(&platform.device, &Device::aboutToQuit, this, [this] { this->rooms.flush(); });
    // Comes after the listeners are connected, so that calls and objects held back until now find
    // their handlers.
    rooms.releaseMessages();
    seating.enter();
    start(everySecond());
}

ZeviVorudTable::~ZeviVorudTable() {
    // First of all, so that no room signal reaches a table that is being taken apart.
    rooms.disconnect(this);
    // Pays back the flag that reportEntry() set: the exit is reported if an entry was, and
    // resetting the flag keeps it from being reported twice.
    if (isCashTable(typeTable) && std::exchange(session.choice.GameExit, false))
        session.table.CallGameExit("P");
    presence.CallOnDestroy2();
    for (const Seat& seat : seats.objects())
        seat->vacate();
}

void ZeviVorudTable::listenToRoom() {
    const auto on = [this](auto signal, auto slot) { connect(&rooms, signal, this, slot); };
    on(&RoomClient::callReceived, [this](const RoomCall& call) { receive(call); });
    on(&RoomClient::eventReceived, [this](const RoomEvent& event) { presence.receive(event); });
    on(&RoomClient::objectCreated, [this](const RoomObject& object) { seating.addSeat(object); });
    on(&RoomClient::objectDestroyed,
       [this](const RoomObject& object) { failover.seatVanished(object.viewId); });
    on(&RoomClient::masterChanged, [this] { failover.masterChanged(); });
    on(&RoomClient::playerLeft, [this](const RoomPlayer& player) { failover.playerLeft(player); });
    on(&RoomClient::playerEntered, [this] { seating.UpdateRoomStatus(); });
    on(&RoomClient::playerPropertiesChanged, [this] { seating.UpdateRoomStatus(); });
    on(&RoomClient::stateChanged,
       [this](RoomState from, RoomState to) { presence.OnStateChanged(from, to); });
    on(&RoomClient::leftRoom, [this] { failover.roomIsGone(); });
    on(&RoomClient::disconnected, [this] { failover.MainReconnect(); });
}

void ZeviVorudTable::receive(const RoomCall& call) {
    if (call.viewId != rpc::tableView)
        return router_.deliver(call);
    // Calls addressed to the table itself, not to a seat, count only if their sender was the
    // master.
    if (!call.sender.wasMaster)
        return;
    // read() gives a value only for a call of the named kind, so the chain tries one kind after
    // another.
    if (const auto joker = rpc::read<rpc::DealJoker>(call)) {
        view.andarBahar.SetJoker(std::get<0>(*joker));
    } else if (const auto cards = rpc::read<rpc::DealAndarBahar>(call)) {
        const auto& [andar, bahar] = *cards;
        if (andar)
            view.andarBahar.SetAndar(*andar);
        if (bahar)
            view.andarBahar.SetBahar(*bahar);
    } else if (const auto state = isMaster() ? std::nullopt : rpc::read<rpc::SyncRoom>(call)) {
        SyncRoom(std::get<0>(*state), call.sender.actor);
        failover.masterSpoke();
    }
}

void ZeviVorudTable::SyncRoom(const ManagerInfo& state, int master) {
    // Compared before managerInfo is replaced; afterwards the two ids would be equal and the new
    // round would go unnoticed.
    const bool isNewRound = state.CurrentRoomID != managerInfo.CurrentRoomID;
    managerInfo = state;
    if (isNewRound) {
        showRoundId();
        seating.roundIdArrived();
    }
    for (const Seat& seat : seats.players())
        seat->follow(managerInfo, master);
    // Comes after the seats have taken over the state, since the early moves are applied on top of
    // it and one that it already contains has to be recognised.
    router_.catchUp();
    if (typeTable == eTable::AndarBahar)
        view.andarBahar.catchUp(managerInfo);
}

bool ZeviVorudTable::isOutOfLimit(double balance) const {
    return balance < leastBalance();
}

double ZeviVorudTable::leastBalance() const {
    // With a boot of 10 and a pot limit of 1000 this is 500. A balance of exactly 500 still
    // passes, because isOutOfLimit() asks for less than that.
    return std::max(tableInfo.startBoot, tableInfo.potLimit / 2);
}

void ZeviVorudTable::broadcast() {
    if (!isMaster())
        return;
    // The holder's timer is copied into the state just before sending, so a client that takes over
    // knows how far the turn has got.
    if (const Seat holder = turns.holder())
        managerInfo.IsCurrentTimer = holder->playerData._CurrentTimer = holder->myUI->currentTimer();
    send<rpc::SyncRoom>(managerInfo);
}

// Does not send the id itself: the others learn it with the next broadcast and treat the change as
// a new round.
void ZeviVorudTable::newRoundId() {
    managerInfo.CurrentRoomID = random.guid();
    showRoundId();
}

void ZeviVorudTable::showRoundId() {
    session.choice.NewRoomName = managerInfo.CurrentRoomID;
    view.hud.showRoundCode();
}

// On the master the action runs later, so it has to carry its own copies of round values, as
// Settlement::endHand() does. On other clients it runs before this returns.
void ZeviVorudTable::onceHeard(std::function<void()> action) {
    if (isMaster())
        rooms.whenDelivered(guard(std::move(action)));
    else
        action();
}

Routine ZeviVorudTable::everySecond() {
    for (;;) {
        co_await seconds(1);
        // Asked anew each second and not once at the start, so a client that becomes master takes
        // up these duties at the next tick.
        if (!isMaster())
            continue;
        // Alone in the room there is nobody to tell. Otherwise the repeated state also serves as a
        // sign of life, since each one received calls failover.masterSpoke().
        if (rooms.players().size() > 1)
            broadcast();
        seating.showWaitingText();
        botSeating.countSecond();
    }
}

} // namespace zorvik
