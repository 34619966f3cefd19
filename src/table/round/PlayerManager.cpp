// A seat's arrival, its departure and its cards.

#include "table/round/PlayerManager.h"

#include "table/bots/BotDecision.h"
#include "table/protocol/Amounts.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {

PlayerManager::PlayerManager(ZeviVorudTable& table, const RoomObject& object)
    : Component(table.scheduler()), viewId(object.viewId), owner(object.owner), bets(table, *this),
      table_(table) {
    playerData.currentCards.resize(cardsInHand);
    playerData.IsBot = owner == 0;
    if (isControlledHere())
        playerData = rpc::fromInstantiationValues(object.data).value_or(playerData);
    after(5, [this] { CheckAfterFiveSeconds(); });
}

bool PlayerManager::IsMine() const {
    return owner != 0 && owner == table_.rooms.localActor();
}

bool PlayerManager::IsBotMine() const {
    return owner == 0 && table_.isMaster();
}

double PlayerManager::GetChallLimit() const {
    return table_.tableInfo.chalLimit;
}

bool PlayerManager::sideShowAllowed() const {
    return table_.seats.FindPreviousPlayerForShowOrSideShow(*this);
}

bool PlayerManager::gameStarted() const {
    return table_.managerInfo.isStartedGame;
}

int PlayerManager::GetIdOrderUI() const {
    return myUI ? myUI->MyPositionID() : 0;
}

int PlayerManager::plan() {
    if (plan_ == 0 && playerData.hasHand())
        plan_ = drawPlan(playerData.currentCards, table_.random);
    return plan_;
}

LocalPlayer* PlayerManager::localPlayer() const {
    return IsMine() ? &table_.view.localPlayer : nullptr;
}

void PlayerManager::call(const char* name, RpcTarget target, RoomValues arguments) {
    if (!gone_)
        table_.rooms.call(viewId, name, target, std::move(arguments));
}

void PlayerManager::announce() {
    send<rpc::InitPLayerInManager>(playerData);
}

void PlayerManager::CheckAfterFiveSeconds() {
    if (!awaitsChair())
        return;
    if (IsMine())
        table_.rooms.leaveRoom(true);
    else if (IsBotMine())
        table_.after(0, [&table = table_, id = viewId] { table.rooms.destroyObject(id); });
}

void PlayerManager::InitPLayerInManager(const PlayerData& record) {
    if (!table_.isMaster() || !awaitsChair())
        return;
    // Who the player is comes from the record; a place in the running hand cannot be claimed with it.
    playerData = *rpc::fromInstantiationValues(rpc::instantiationValues(record));
    playerData.IsBot = owner == 0;
    table_.seating.InitPlayer(*this);
}

void PlayerManager::OnlySetPLayerDataInManager(const PlayerData& record) {
    // The rest of the record may be older than what this copy has heard from the master since; so may the
    // balance, when the owner told it before it heard a stake or a win that this copy has moved already.
    if (record._Moves >= playerData._Moves) {
        playerData.Money = record.Money;
        playerData.Chips = record.Chips;
    }
    playerData.experience = record.experience;
    playerData._RandNext = record._RandNext;
    // The owner placed its seat for the coming hand by this balance, which this copy may not have had then.
    if (awaitsHand())
        placeForHand();
    myUI->RefreshCoinsValue();
}

/// A look or a pack that came before this copy entered the room, which an older record of the seat did not
/// have.
void PlayerManager::takeMissedMoves(const PlayerData& record) {
    PlayerData& p = playerData;
    const bool sameHand =
        p.hasHand() && std::ranges::equal(p.currentCards, record.currentCards, isSameDrawnCard);
    if (!isSeated() || !sameHand)
        return;
    // The master may seat an earlier newcomer with a record from before a pack that it hears only later, such
    // as a computer player's, which the room passes back to it after the others.
    if (record.IsPacked && p.isInHand())
        PackPlayerByServer();
    if (!record.IsSeenCard)
        return;
    // The owner's raise on seeing follows its look, so an older record may have brought the look alone.
    p.currentBootPlayer = std::max(p.currentBootPlayer, record.currentBootPlayer);
    if (std::exchange(p.IsSeenCard, true))
        return;
    raisedOnSeeing_ = true;
    if (p.isInGame())
        myUI->SetInfoBlind(true);
}

void PlayerManager::InitTableData(const TableInfo& limits, double pot) {
    table_.tableInfo = limits;
    table_.view.hud.showLimits(limits);
    table_.view.hud.TotalBoot(pot);
}

void PlayerManager::InitUI(const QString& chairName, const PlayerData& record) {
    // A copy that is seated already may have heard a move which the master had not when it sent this.
    PlayerUI* chair = table_.view.chairNamed(chairName);
    if (!awaitsChair())
        return takeMissedMoves(record);
    if (!chair || chair->currentPlayer())
        return;
    playerData = record;
    playerData.IsBot = owner == 0;
    myUI = chair;
    chair->SetIsFull(true);
    if (playerData.isPlayerActive)
        chair->Init(*this);
    else
        chair->WaitForSomeSecondsToInit(*this);
    if (IsMine())
        table_.view.ReorderChairsPositionsOnTable(chair->IdOrder());
    if (playerData.isInGame() && playerData.hasHand())
        chair->SetInfoBlind(playerData.IsSeenCard);
    if (playerData.IsLocalPlayer) {
        chair->SetCurrentStep();
        table_.view.followCountdown();
    }
    table_.botSeating.AddServerDataAndBotDataForNonMaster();
    // The master's records that seat a newcomer may have crossed the owners' last words on their balances,
    // which came before the newcomer entered the room.
    if (const Seat own = table_.seats.own(); own && owner != 0 && !IsMine() && own->isSeated())
        own->shareBalance();
}

void PlayerManager::PauseActivity() {
    playerData.isPause = true;
    table_.presence.PauseActivity(*this);
}

void PlayerManager::UnPauseActivity() {
    playerData.isPause = false;
    table_.presence.PauseActivity(*this);
}

void PlayerManager::Disconnect() {
    if (std::exchange(playerData.isDisconnect, true))
        return;
    table_.session.messages.CustomDebugLog("isDisconnect True name " + playerData.NamePlayer);
    bets.report("Disconnect");
    if (!table_.isMaster())
        return;
    if (table_.managerInfo.currentPlayerStepID == viewId)
        table_.managerInfo.IsCurrentPlayerDisconnected = true;
    if (!playerData.IsBot)
        table_.failover.PlayerDisconnected(*this);
}

void PlayerManager::ClearFromGame() {
    vacate();
    if (IsMine())
        table_.failover.leaveRoom();
}

void PlayerManager::vacate() {
    table_.seats.noteDeparture(*this);
    gone_ = true;
    if (playerData.isInGame() && playerData.IsSeenCard)
        table_.seats.leftSeenStake = std::max(table_.seats.leftSeenStake, playerData.currentBootPlayer);
    playerData.IsSeenCard = false;
    playerData.IsLocalPlayer = false;
    playerData.playerType = ePlayerType::Empty;
    if (PlayerUI* chair = std::exchange(myUI, nullptr)) {
        chair->ClearUI(0);
        chair->SetIsFull(false);
    }
}

void PlayerManager::SetInGame() {
    const eTable kind = table_.typeTable;
    // Bets still standing are those of an interrupted Andar Bahar round.
    playerData.Money = wholePaise(playerData.Money + playerData.AndarBet + playerData.BaharBet);
    table_.seats.forgetDepartures();
    clearHand();
    if (LocalPlayer* controls = localPlayer()) {
        controls->TextShowButtonToSeen();
        controls->TextCurrebyBoot(0);
        // Andar Bahar plays with the seat's own figure and leaves the session's money alone.
        if (kind != eTable::AndarBahar)
            playerData.Money = wholePaise(table_.session.save.GetCurrentMoney());
        shareBalance();
    }
    placeForHand();
    myUI->ClearCards();
    myUI->ReloadUI();
    if (kind == eTable::AndarBahar)
        table_.view.andarBahar.newRound();
}

/// Between two hands: the seat has paid and been dealt nothing, and the table has taken no boot nor given a
/// turn.
bool PlayerManager::awaitsHand() const {
    const PlayerData& p = playerData;
    const ManagerInfo& round = table_.managerInfo;
    // A seat that sat the last hand out is out of limit on the copies that placed it so, but on a copy that
    // placed it in the game by a newer balance the boot left it in the room; either is placed afresh.
    const bool satOut = p.playerType == ePlayerType::PlayerInRoom && p.isPlayerActive;
    const bool placed = p.playerType == ePlayerType::PlayerStartGame ||
                        p.playerType == ePlayerType::PlayerOutOfLimit || satOut;
    return placed && !p.IsFinished && p.currentBootPlayer == 0 && isEmptyCard(p.currentCards[0]) &&
           round.isGivingBoot == 0 && round.currentPlayerStepID == 0;
}

void PlayerManager::placeForHand() {
    PlayerData& p = playerData;
    p.playerType = p.isPlayerActive ? ePlayerType::PlayerStartGame : ePlayerType::PlayerInRoom;
    if (movesBalances(table_.typeTable) && table_.isOutOfLimit(balance()))
        p.playerType = ePlayerType::PlayerOutOfLimit;
}

void PlayerManager::clearHand() {
    StopStep();
    PlayerData& p = playerData;
    p.currentCombination = eCombination::Empty;
    p.currentCards.fill({});
    p.IsPacked = p.IsSeenCard = p.IsFinished = p.isSideShow = p.isSentSideShow = false;
    p.currentBootPlayer = p.AndarBet = p.BaharBet = 0;
    p.BlindCount = p.step = p._RandNext = 0;
    plan_ = 0;
    raisedOnSeeing_ = false;
}

void PlayerManager::follow(const ManagerInfo& round, int master) {
    if (round.isGivingBoot == 1) {
        if (playerData.IsFinished)
            playerData.playerType = ePlayerType::PlayerStartGame;
        else if (playerData.isInGame())
            playerData.playerType = ePlayerType::PlayerInRoom;
    } else if (playerData.isInHand() && !round.AllSeatIds.isEmpty() &&
               !round.AllSeatIds.split(';').contains(playerData._DeviceID)) {
        PackPlayerByServer();
    } else if (playerData.isInHand() && round.IsCurrentPacked && round.currentPlayerStepID == viewId) {
        // The master took the turn holder's pack, which this copy may never have heard.
        PackPlayerByServer();
    }
    // An owner that is the master carries out its own request or pack before it says anything more. If it
    // still gives itself the turn, the move was sent behind its back and never counted.
    if (owner != master || !round.IsCurrentLocalPlayer || round.currentPlayerStepID != viewId)
        return;
    if (request_ != Request::None && !playerData.IsLocalPlayer && playerData.isInHand()) {
        takeTurnBack();
    } else if (playerData.isInGame() && playerData.IsPacked && !round.IsCurrentPacked) {
        playerData.IsPacked = false;
        myUI->SetUnpacked();
        takeTurnBack();
    }
}

void PlayerManager::SetDealerIcon(int index, int dealerIndex) {
    if (index != dealerIndex)
        return;
    myUI->ShowDealerIcon();
    if (table_.isMaster())
        table_.managerInfo.CurrentDIcon = playerData._DeviceID;
}

void PlayerManager::GameStartAPI() {
    bets.report("Game Start");
}

void PlayerManager::SetNewCards(const CardData& card, int index) {
    if (index < 0 || index >= cardsInHand)
        return;
    playerData.currentCards[index] = card;
    myUI->SetCard(card, index, false);
    if (index == cardsInHand - 1)
        takeLastCard();
    table_.view.hud.sounds.OnCardSound();
}

void PlayerManager::takeLastCard() {
    playerData.currentCards = CardCombination::sorted(playerData.currentCards);
    playerData.IsDoubleBoot = false;
    if (!playerData.hasHand())
        playerData.step = 0;
    playerData.currentCombination = CardCombination::GetCombinationFromCard(playerData.currentCards);
    playerData._RandNext = playerData.IsBot ? plan() : 0;
    if (playerData.isInGame())
        myUI->SetInfoBlind(playerData.IsSeenCard);
    if (LocalPlayer* controls = localPlayer()) {
        controls->TextShowButtonToSeen();
        myUI->ActiveSeeButton();
    }
    bets.saveHand();
}

void PlayerManager::turnCards(bool faceUp) {
    if (playerData.IsPacked || !playerData.hasHand() || !myUI)
        return;
    for (int index = 0; index < cardsInHand; ++index) {
        playerData.currentCards[index].isClose = !faceUp;
        myUI->SetCard(playerData.currentCards[index], index, true);
    }
}

void PlayerManager::ShowCardForAll() {
    if (playerData.IsPacked || !playerData.hasHand())
        return;
    playerData.IsSeenCard = true;
    if (playerData.isInGame())
        myUI->SetInfoBlind(true);
    endTurn();
    ShowCard();
}

void PlayerManager::ShowCardsOpponet(const QString& name) {
    // Names need not be unique; the round state says who the two sides are.
    const ManagerInfo& round = table_.managerInfo;
    const Seat opponent = round.currentPlayerStepID == viewId
                              ? table_.seats.withUserId(round.playerIdRecievedSideShowDeviceId)
                              : table_.turns.holder();
    if (IsMine() && opponent && opponent->playerData.NamePlayer == name)
        opponent->ShowCard();
}

void PlayerManager::GlobalInfo(const QString& text) {
    if (isControlledHere())
        table_.view.hud.SetTextGlobalInfo(text);
}

void PlayerManager::NewChat(const QString& /*text*/, int /*order*/) {
    if (LocalPlayer* controls = localPlayer())
        controls->NewChatText();
}

void PlayerManager::EndTypeChat(const QString& text) {
    table_.interventions.AddChat(text, myUI->IdOrder());
}

} // namespace zorvik
