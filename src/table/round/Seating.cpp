/*
 * Brings this client to the table and, on the master, gives chairs to the seats that arrive. The
 * own seat is created as a room object and comes back through addSeat(), just as the seats of
 * other clients do. On the master, InitPlayer() checks a seat, picks a free chair for it and tells
 * the room; then it brings the room's access up to date and lets the round start if it can. The
 * backend hears of the entry separately, as soon as the round id is known.
 */
#include "table/round/Seating.h"

#include "platform/engine/Json.h"
#include "platform/engine/Random.h"
#include "table/protocol/Amounts.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {
namespace {

/// Names are repeated in the round state, which has to stay within the size of one message.
constexpr qsizetype largestRecordBytes = 4096;

} // namespace

void Seating::enter() {
    const RoomInfo& room = table_.rooms.room();
    table_.session.messages.CustomDebugLog(QString("In room: %1\n").arg(room.name) +
                                           QString::number(room.playerCount));
    const eTable kind = table_.typeTable;
    const bool hostsBots = table_.isMaster() && kind == eTable::Standard;
    // The own seat starts inactive in one case: this client is the master of a Standard table and
    // asked for at least one bot. With _howManyBot at 0, or on any other client, it starts active.
    CreateLocalPlayer(!(hostsBots && table_.session.choice._howManyBot >= 1));
    table_.rooms.setNickName(table_.presence.ownName());
    if (hostsBots)
        table_.botSeating.takeLobbyList();
    // The entry report carries CurrentRoomID. The master made that id in the table's constructor
    // and can report now; another client gets it with the first SyncRoom, so here it just notes
    // that a report is due.
    if (!table_.isMaster())
        awaitsRoundId_ = isCashTable(kind) || kind == eTable::Joker;
    else if (isCashTable(kind))
        reportEntry();
}

// SyncRoom() calls this at each change of round id. Resetting the flag while reading it makes the
// first id trigger the report and later ones do nothing.
void Seating::roundIdArrived() {
    if (std::exchange(awaitsRoundId_, false))
        table_.after(0.1, [this] { reportEntry(); });
}

void Seating::reportEntry() {
    TableChoice& choice = table_.session.choice;
    const auto answered = [this](const GameEnterResponse& answer) {
        // Any status but "200" makes this client ask to leave the table.
        if (answer.status == "200")
            return;
        table_.session.values.isbotStatus = false;
        table_.failover.askToLeave();
    };
    table_.session.table.CallGameEnter(choice.bootAmount, choice.chalLimit, choice.potLimit, choice._TableId,
                                       "P", table_.guard(answered), table_.managerInfo.CurrentRoomID);
    // Set when the request goes out, not when it is answered. The table's destructor reads and
    // resets it to decide whether a cash table still owes the backend an exit call.
    choice.GameExit = true;
}

void Seating::Delay() {
    const QList<Seat> seated = table_.seats.players();
    // Without seats, or while the first one has no chair yet, there is no order to lay the chairs
    // out by.
    if (seated.isEmpty() || !seated.first()->myUI)
        return;
    const int idOrder = seated.first()->myUI->IdOrder();
    table_.session.messages.CustomDebugLog("ReorderChairsPositionsOnTable " + QString::number(idOrder));
    table_.view.ReorderChairsPositionsOnTable(idOrder);
}

void Seating::CreateLocalPlayer(bool isActive) {
    const LocalSave& save = table_.session.save;
    PlayerData player;
    player._MobileNumber = save.GetMobileId();
    player.Money = wholePaise(save.GetCurrentMoney());
    player.Chips = save.GetCurrentChips();
    player.NamePlayer = table_.presence.ownName();
    player.experience = save.GetExp();
    player._Email = save.GetEmail();
    player._DeviceID = save.GetUserId();
    player._DistributionId = save.GetDistributionId();
    player._Gender = save.GetGender();
    player.AvatarPic = save.GetAvatar();
    // A picture not yet uploaded is held as Base64: too big for a message, and no chair would show it.
    player.uploadPic = save.GetPic().startsWith("http") ? save.GetPic() : QString();
    player.isPlayerActive = isActive;
    table_.rooms.instantiate(rpc::seatPrefab, rpc::instantiationValues(player));
}

// Room objects of other prefabs are ignored. The seat joins the list and, if it is the own one, is
// attached to the local controls before it is announced, so whatever the announcement sets off
// finds it registered.
void Seating::addSeat(const RoomObject& object) {
    if (object.prefab != rpc::seatPrefab)
        return;
    const auto seat = std::make_shared<PlayerManager>(table_, object);
    table_.seats.add(seat);
    table_.view.hud.ClearTextGlobalInfo();
    if (seat->IsMine())
        table_.view.localPlayer.attach(*seat);
    if (seat->isControlledHere())
        seat->announce();
}

/// The user id is the key of chat, turn order and backend posts, so it has to be the sender's own.
bool Seating::mayBeSeated(const PlayerManager& seat) const {
    const QString& userId = seat.playerData._DeviceID;
    const RoomPlayer* owner = table_.rooms.player(seat.owner);
    // A bot has no room player of its own to compare with, so the id check is for people. If the
    // owner is no longer in the room, a person's seat is refused.
    const bool isGenuine = seat.playerData.IsBot || (owner && owner->userId == userId);
    const bool fits = json::write(seat.playerData).size() <= largestRecordBytes;
    // Turns joins user ids with ';' in AllSeatIds and splits them there again, so an id containing
    // one would fall apart into two. An id that is already at the table is refused as well, since
    // lookups by user id expect one seat.
    return isGenuine && fits && !userId.isEmpty() && !userId.contains(';') &&
           !table_.seats.withUserId(userId);
}

PlayerUI* Seating::chooseChair() {
    // A few random draws come first, two more than there are seats: with 3 seats, 5 draws. If all
    // of them hit full chairs, the scan below takes the first free one, so the result is null only
    // when every chair is full.
    for (int tries = table_.seats.count() + 2; tries > 0; --tries) {
        PlayerUI& chair = table_.view.chair(table_.random.rangeInclusive(0, chairCount - 1));
        if (!chair.GetIsFull())
            return &chair;
    }
    for (int index = 0; index < chairCount; ++index) {
        if (!table_.view.chair(index).GetIsFull())
            return &table_.view.chair(index);
    }
    return nullptr;
}

void Seating::InitPlayer(PlayerManager& seat) {
    const PlayerUI* chair = mayBeSeated(seat) ? chooseChair() : nullptr;
    if (!chair)
        return;
    // Taken before the new seat gets its chair, so the loop below repeats the chairs and records
    // of those who were there before.
    const QList<Seat> others = table_.seats.players();
    seat.send<rpc::InitTableData>(table_.tableInfo, table_.managerInfo.totalPot);
    seat.send<rpc::InitUI>(chair->objectName(), seat.playerData);
    for (const Seat& other : others)
        other->send<rpc::InitUI>(other->myUI->objectName(), other->playerData);
    // Comes after the chair is given, so that the new seat counts. The broadcast stands last to
    // carry whatever starting the round has changed.
    UpdateRoomStatus();
    if (table_.typeTable == eTable::AndarBahar)
        table_.andarBahar.startIfReady();
    else
        table_.dealer.startIfReady();
    table_.broadcast();
}

void Seating::UpdateRoomStatus() {
    if (!table_.isMaster())
        return;
    // At a Private table a pause of the master does not close the room. Elsewhere it does, even
    // with free chairs.
    const bool closedByPause = table_.presence.isPaused() && table_.typeTable != eTable::Private;
    const bool open = table_.seats.count() < table_.rooms.room().maxPlayers && !closedByPause;
    // The comparison decides just about the log line; the access is set on each call.
    if (open != table_.rooms.room().isOpen)
        table_.session.messages.CustomDebugLog(open ? "[Room]: Opened now" : "[Room]: Closed now");
    table_.rooms.setRoomAccess(open, open);
}

void Seating::showWaitingText() {
    if (table_.rooms.players().size() > 1 || table_.seats.count() != 1 || table_.managerInfo.isStartedGame)
        return;
    // Cycles through 1, 2 and 3 dots: 0 gives 1, 2 gives 3, and 3 gives 1 again. The table's
    // one-second loop calls this, so the text moves once a second.
    waitingDots_ = waitingDots_ % 3 + 1;
    table_.view.hud.SetGameRunningGlobalInfo("Waiting for other players" + QString(waitingDots_, '.'));
}

} // namespace zorvik
