// A seat's turn: seeing, raising, chaal, pack and the side show.

#include "table/protocol/Amounts.h"
#include "table/round/Stakes.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {

void PlayerManager::StartStep(const RoomSender& sender, double stake) {
    if (sender.actor == table_.rooms.localActor() &&
        table_.rooms.whenDelivered(guard([this] { --turnsUnpassed_; })))
        ++turnsUnpassed_;
    // The owner's raise on seeing its cards may have crossed this message; a stake never falls.
    playerData.currentBootPlayer = std::max(playerData.currentBootPlayer, stake);
    playerData.IsLocalPlayer = true;
    playerData.IsDoubleBoot = false;
    playerData.step += 1;
    request_ = Request::None;
    table_.managerInfo.IsCurrentTimer = 0;
    myUI->SetCurrentStep();
    if (LocalPlayer* controls = localPlayer()) {
        controls->ActivateAllButtons(table_.seats.CountPlayersInGame() == 2);
        controls->TextCurrebyBoot(playerData.currentBootPlayer);
        applyBlindLimit();
    } else if (IsBotMine()) {
        table_.botManager.SetBotTurn(*this);
    }
}

void PlayerManager::applyBlindLimit() {
    const double limit = table_.tableInfo.blindLimit;
    if (table_.typeTable == eTable::PotBlind || limit == 0 || playerData.step < limit ||
        playerData.IsSeenCard || !playerData.IsLocalPlayer)
        return;
    send<rpc::SetSeenCardTrue>();
    localPlayer()->SetLocalInfoText("Blind Limit  4 turns");
    raiseToSeenStake();
}

void PlayerManager::OnSeenCard() {
    if (!playerData.IsSeenCard && table_.typeTable != eTable::PotBlind)
        send<rpc::SetSeenCardTrue>();
}

void PlayerManager::SetSeenCardTrue() {
    if (!playerData.hasHand() || std::exchange(playerData.IsSeenCard, true))
        return;
    if (playerData.isInGame())
        myUI->SetInfoBlind(true);
    if (LocalPlayer* controls = localPlayer()) {
        controls->SeenCardText();
        ShowCard();
    }
    const double limit = table_.tableInfo.blindLimit;
    if (isControlledHere() && (limit == 0 || limit > playerData.step))
        raiseToSeenStake();
}

void PlayerManager::raiseToSeenStake() {
    send<rpc::UpdateBootAmount>(
        stakeOnSeeing(playerData.currentBootPlayer, table_.seats.GetHighestChaal(), GetChallLimit()));
}

void PlayerManager::UpdateBootAmount(const RoomSender& sender, double stake) {
    if (!sender.wasMaster) {
        // A player sets its own stake once, on seeing, and cannot use that to price the others out. Its owner
        // may still have counted a seen seat that this copy has already seen leave.
        const SeatList& seats = table_.seats;
        const double ceiling =
            std::max({2 * playerData.currentBootPlayer, seats.GetHighestChaal(), seats.leftSeenStake});
        if (!playerData.IsSeenCard || stake > capped(ceiling, GetChallLimit()) ||
            std::exchange(raisedOnSeeing_, true))
            return;
    }
    playerData.currentBootPlayer = std::max(playerData.currentBootPlayer, stake);
    if (LocalPlayer* controls = localPlayer())
        controls->TextCurrebyBoot(playerData.currentBootPlayer);
}

void PlayerManager::endTurn() {
    playerData.IsLocalPlayer = false;
    table_.managerInfo.IsCurrentTimer = 0;
    myUI->StopStep();
    if (LocalPlayer* controls = localPlayer()) {
        controls->DeactivateAllButtons();
        table_.view.andarBahar.AB_ActivateAllButtons(false);
    }
}

void PlayerManager::StopStep() {
    request_ = Request::None;
    endSideShow();
    endTurn();
}

void PlayerManager::ReplaceSideWithShow(int show) {
    endSideShow();
    if (LocalPlayer* controls = localPlayer())
        controls->ReplaceSidewithShow(show);
}

bool PlayerManager::CanIncreaseBoot() const {
    const double doubled = 2 * playerData.currentBootPlayer;
    return capped(doubled, GetChallLimit()) == doubled && doubled <= balance();
}

void PlayerManager::IncreaseBet(const RoomSender& sender) {
    if (playerData.IsLocalPlayer && CanIncreaseBoot() && !precedesGivenTurn(sender))
        playerData.IsDoubleBoot = true;
}

void PlayerManager::DecreaseBet() {
    if (playerData.IsLocalPlayer)
        playerData.IsDoubleBoot = false;
}

bool PlayerManager::precedesGivenTurn(const RoomSender& sender) const {
    return turnsUnpassed_ > 0 && sender.actor != table_.rooms.localActor();
}

void PlayerManager::ChaalPlayer(const RoomSender& sender) {
    if (!playerData.IsLocalPlayer || precedesGivenTurn(sender))
        return;
    endTurn();
    ask(Request::Chaal);
    if (table_.isMaster())
        table_.betting.Chaal(*this);
}

void PlayerManager::ask(Request move) {
    request_ = move;
    stakeAsked_ = playerData.currentBootPlayer;
}

void PlayerManager::PackPlayer(const RoomSender& sender) {
    // A move that crossed the master's time-out came too late. The owner's own pack is never that, even
    // when the room already counts it as the new master while its own copy does not know yet.
    const bool overruled = sender.wasMaster && sender.actor != owner && request_ != Request::None;
    if (table_.typeTable == eTable::AndarBahar || !(playerData.IsLocalPlayer || overruled) ||
        precedesGivenTurn(sender))
        return;
    if (IsMine() && !playerData.IsPacked)
        bets.report("Pack");
    PackPlayerByServer();
    if (table_.isMaster())
        table_.betting.PackPlayerFromClient();
    table_.view.hud.sounds.OnPackSound();
}

void PlayerManager::PackBot() {
    if (!playerData.IsBot || !playerData.IsLocalPlayer)
        return;
    PackPlayerByServer();
    bets.report("Pack");
}

void PlayerManager::ProceedPackOnServer() {
    if (IsBotMine() && table_.managerInfo.currentPlayerStepID == viewId)
        table_.betting.PackPlayerFromClient();
}

void PlayerManager::PackPlayerByServer() {
    StopStep();
    playerData.IsPacked = true;
    myUI->SetPacked();
}

void PlayerManager::OnPlayerSeenCard() {
    send<rpc::CallSideShow>();
    send<rpc::ProceedCallSideShowOnServer>();
}

bool PlayerManager::maySideShow() const {
    // A show may be asked blind; a side show only by a seat that has seen, of one that has seen. That one may
    // have gone here before the request arrived; the master then asks nobody and takes the stake.
    const bool isShow = table_.seats.CountPlayersInGame() <= 2;
    const bool ofSeen = sideShowAllowed() || table_.seats.followsSeenDeparture(viewId);
    return isShow || (playerData.IsSeenCard && ofSeen);
}

void PlayerManager::CallSideShow(const RoomSender& sender) {
    if (!playerData.IsLocalPlayer || !maySideShow() || precedesGivenTurn(sender))
        return;
    endTurn();
    playerData.isSideShow = playerData.isSentSideShow = true;
    ask(Request::Show);
    if (sender.actor == table_.rooms.localActor() && !table_.isMaster())
        table_.rooms.whenDelivered(guard([this] { judgeAsOthersDid(); }));
    // Carried out at once rather than on the second half: the master's stake ends the turn also on a copy
    // that never heard this request, before it can make a move there that the others would refuse.
    if (table_.isMaster())
        table_.showdown.StartSideShow(*this);
}

void PlayerManager::judgeAsOthersDid() {
    // Say a seat that made the side show possible went just before the request: the others refused it.
    if (request_ != Request::Show || table_.isMaster() || !playerData.isInHand() || maySideShow())
        return;
    takeTurnBack();
}

void PlayerManager::takeTurnBack() {
    request_ = Request::None;
    endSideShow();
    playerData.IsLocalPlayer = true;
    myUI->SetCurrentStep();
    if (LocalPlayer* controls = localPlayer()) {
        controls->ActivateAllButtons(table_.seats.CountPlayersInGame() == 2);
        controls->TextCurrebyBoot(playerData.currentBootPlayer);
    }
    table_.view.followCountdown();
}

void PlayerManager::ProceedCallSideShowOnServer() {
    if (table_.isMaster() && request_ == Request::Show)
        table_.showdown.StartSideShow(*this);
}

void PlayerManager::StartSideShow(const QString& /*requesterName*/, const QString& requesterId) {
    playerData.isSideShow = true;
    playerData.isSentSideShow = false;
    if (LocalPlayer* controls = localPlayer())
        controls->StarSideShow();
    else if (IsBotMine())
        table_.botManager.OnReceiveSideShow(*this);
    myUI->SetSideShow(requesterId);
}

void PlayerManager::answerSideShow(bool accepted) {
    if (accepted) {
        send<rpc::AcceptSideShow>();
        send<rpc::AcceptSideShowOnlyMaster>();
    } else {
        send<rpc::DeclineSideShow>();
        send<rpc::DeclineSideShowOnlyMaster>();
    }
}

void PlayerManager::sideShowAnswered() {
    if (!playerData.isAskedForSideShow())
        return;
    endSideShow();
    if (table_.isMaster())
        table_.failover.expectSecondHalf();
}

void PlayerManager::endSideShow() {
    if (playerData.isAskedForSideShow())
        myUI->StopSideShow();
    playerData.isSideShow = playerData.isSentSideShow = false;
}

bool PlayerManager::awaitsOwnAnswer() const {
    const ManagerInfo& round = table_.managerInfo;
    return table_.isMaster() && round.isSideShowReceiver && round.playerIdRecievedSideShow == viewId;
}

void PlayerManager::AcceptSideShowOnlyMaster() {
    if (awaitsOwnAnswer())
        table_.showdown.AcceptSideShow();
}

void PlayerManager::DeclineSideShowOnlyMaster() {
    if (awaitsOwnAnswer())
        table_.showdown.DeclineSideShow();
}

void PlayerManager::PanelOff(const QString& text) {
    GlobalInfo(text);
    if (LocalPlayer* controls = localPlayer())
        controls->PanelAcceptOff();
}

} // namespace zorvik
