// A seat's money: stakes, winnings and Andar Bahar bets.

#include "platform/engine/Format.h"
#include "table/protocol/Amounts.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {

double PlayerManager::balance() const {
    return isCashTable(table_.typeTable) ? playerData.Money : playerData.Chips;
}

void PlayerManager::shareBalance() {
    send<rpc::OnlySetPLayerDataInManager>(playerData);
}

void PlayerManager::changeBalance(double change) {
    const eTable kind = table_.typeTable;
    if (!movesBalances(kind) && kind != eTable::AndarBahar)
        return;
    double& held = kind == eTable::Free ? playerData.Chips : playerData.Money;
    // Counted on every copy alike, so that an owner's word on its balance can be told older than a move.
    ++playerData._Moves;
    if (held + change >= 0)
        held = wholePaise(held + change);
    if (!IsMine())
        return;
    if (isCashTable(kind))
        table_.session.save.SaveNewMoney(held);
    else if (kind == eTable::Free)
        table_.session.save.SaveNewChips(held);
    // Also as the master: the owner's last word on its balance may have crossed this movement and undone it
    // on the other copies, and a newcomer takes the last word it heard over the master's record of the seat.
    shareBalance();
}

void PlayerManager::GiveMoney(double amount, int side, int sideTotal, const QString& reason) {
    if (sideTotal < 0)
        return;
    const bool isBoot = reason == "Boot";
    // The master takes a stake only from a seat in the hand, so it never took a pack that this copy made
    // in a turn which a request behind the owner's back had already ended there.
    if (!isBoot && playerData.IsPacked && table_.typeTable != eTable::AndarBahar) {
        playerData.IsPacked = false;
        myUI->SetUnpacked();
    }
    request_ = Request::None;
    playerData.IsFinished = true;
    if (isBoot)
        playerData.currentBootPlayer = amount;
    endTurn();
    changeBalance(-amount);
    if (table_.typeTable == eTable::AndarBahar) {
        if (side != 0)
            (side > 0 ? playerData.AndarBet : playerData.BaharBet) = sideTotal + amount;
        myUI->RefreshCoinsValue();
        return;
    }
    const bool showsChips = table_.typeTable == eTable::Free;
    myUI->GiveTextMoney(table_.typeTable, showsChips ? playerData.Chips : playerData.Money, amount);
    bets.reportStake(amount, isBoot ? "Boot" : playerData.IsSeenCard ? "Chaal" : "Blind");
}

void PlayerManager::SetTotal(double pot) {
    // The pot before each stake names that stake's event, here as on the master.
    if (!table_.isMaster()) {
        table_.onBehalf.potAnnounced(pot);
        table_.managerInfo.totalPot = pot;
    }
    if (isControlledHere())
        table_.view.hud.TotalBoot(pot);
}

void PlayerManager::WinHand(double pot) {
    ManagerInfo& round = table_.managerInfo;
    round.totalPot = 0;
    round.currentPlayerStepID = round.playerIdStartedSideShow = 0;
    // A hand may end while its cards are dealt, before any copy has heard that the boot is behind it.
    round.isGivingBoot = 0;
    StopStep();
    // A seat that sat the hand out is placed for the next one by the last balance its owner told, whether
    // that word came before the end of the hand or after it.
    for (const Seat& seat : table_.seats.players())
        if (seat->awaitsHand())
            seat->placeForHand();
    // The owner's own pack may have reached a new master only after that master had found it the last one
    // left.
    playerData.IsPacked = false;
    myUI->SetWinText();
    if (!movesBalances(table_.typeTable))
        return;
    if (IsMine())
        table_.session.save.AddExp(pot);
    changeBalance(pot);
    myUI->WinTextMoney(balance(), pot);
    if (pot > 0 || !playerData.IsBot)
        bets.reportWin(pot);
}

void PlayerManager::FirstBet(int /*stage*/) {
    playerData.step += 1;
    playerData.IsFinished = false;
    myUI->SetCurrentStep();
    if (IsMine())
        table_.view.andarBahar.AB_ActivateAllButtons(true);
}

void PlayerManager::FinishedTurn(int side, int add, int /*andar*/, int /*bahar*/) {
    if (table_.typeTable != eTable::AndarBahar || add < 0 || playerData.IsFinished || !playerData.isInGame())
        return;
    endTurn();
    if (table_.isMaster())
        table_.andarBahar.FinishedTurn(*this, side, add);
}

void PlayerManager::EndAndarBaharGame(int side) {
    if (table_.typeTable != eTable::AndarBahar)
        return;
    playerData.step += 1;
    playerData.IsFinished = true;
    const double onAndar = std::exchange(playerData.AndarBet, 0);
    const double onBahar = std::exchange(playerData.BaharBet, 0);
    const double won = side > 0 ? onAndar : onBahar;
    const double lost = side > 0 ? onBahar : onAndar;
    const double shown = side == 0 ? 0 : won - lost;
    changeBalance(won + lost + shown);
    myUI->RefreshCoinsValue();
    table_.view.andarBahar.showResult(side);
    if (LocalPlayer* controls = localPlayer()) {
        controls->SetLocalInfoText((shown > 0 ? "Win: " : "Lose: ") + general(shown));
        table_.session.save.SaveNewChips(playerData.Chips);
    }
}

} // namespace zorvik
