/*
 * Passes word of pauses, chat and departures between the copies of the table. A change of the own
 * application's pause state goes out as a procedure of the own seat, while leaving the room raises
 * a destroy notice signed with the user's id. Incoming events are matched to a seat by such an id
 * before a chat line is shown or, on the master, a destroy notice is reported.
 */
#include "table/round/Presence.h"

#include "table/protocol/TableEvents.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {

QString Presence::ownName() const {
    const LocalSave& save = table_.session.save;
    return save.GetUserName().isEmpty() ? save.GetCurrentNamey() : save.GetUserName();
}

void Presence::OnApplicationPause(bool paused) {
    // Repeats of the same state end here, so two pauses in a row send one PauseActivity.
    if (std::exchange(paused_, paused) == paused)
        return;
    if (const Seat own = table_.seats.own()) {
        if (paused)
            own->send<rpc::PauseActivity>();
        else
            own->send<rpc::UnPauseActivity>();
    }
    table_.seating.UpdateRoomStatus();
    if (paused && table_.isMaster())
        table_.failover.handOver();
    table_.rooms.flush();
}

void Presence::PauseActivity(PlayerManager& seat) {
    if (!table_.isMaster())
        return;
    const PlayerData& player = seat.playerData;
    if (table_.managerInfo.currentPlayerStepID == seat.viewId)
        table_.managerInfo.IsCurrentPlayerPause = player.isPause;
    if (player.isPause && player.isAskedForSideShow() && seat.IsMine())
        table_.view.localPlayer.WaitForSixSecond();
    table_.broadcast();
}

void Presence::receive(const RoomEvent& event) {
    const std::optional<SignedText> content = SignedText::split(event.content);
    const Seat seat = content ? table_.seats.withUserId(content->userId) : nullptr;
    // The id in the text must belong to a seat owned by the actor that raised the event, so nobody
    // speaks for another's seat. Past this check content holds a value, since without one seat is
    // null.
    if (!seat || seat->owner != event.sender.actor)
        return;
    if (event.code == quickChatEvent || event.code == typedChatEvent)
        seat->myUI->showChat(content->text);
    else if (event.code == destroyNoticeEvent && table_.isMaster())
        DestroyActivityEvent(content->userId);
}

void Presence::OnStateChanged(RoomState previous, RoomState current) {
    if (previous == RoomState::Joined && current == RoomState::Disconnecting)
        CallOnDestroy2();
}

void Presence::CallOnDestroy2() {
    const SignedText notice{ownName(), table_.session.save.GetUserId()};
    table_.rooms.raiseEvent(destroyNoticeEvent, notice.join(), true);
    table_.rooms.flush();
}

void Presence::DestroyActivityEvent(const QString& userId) {
    ManagerInfo& round = table_.managerInfo;
    // The flag is set just when the ids match, so a notice about somebody else does not use up the
    // turn holder's one report.
    if (userId != round._IsCurrentMobileNumber || std::exchange(round.IsCurrentPlayerDestroyed, true))
        return;
    table_.session.table.CallUpdateAmountForDestroyCallByMaster(
        userId, 0, table_.session.choice.FullRoomName, "-", "Destroy", "P", QString::number(round.GameRoom_2),
        round.CurrentRoomID);
}

} // namespace zorvik
