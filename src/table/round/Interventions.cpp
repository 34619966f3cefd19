/*
 * Lets callers push a stalled round along or read small facts about a seat. The pushes act on the
 * master alone and hand over to `Betting`, `Turns` or `Failover`, which decide what comes next.
 */
#include "table/round/Interventions.h"

#include "table/round/ZeviVorudTable.h"

namespace zorvik {

bool Interventions::isInTurns() const {
    // `takeStakeOrPack` clears this flag, so a push that comes while a stake is being settled does
    // nothing.
    return table_.isMaster() && table_.managerInfo.IsCurrentLocalPlayer;
}

void Interventions::PlayerDontMakeStep() {
    if (const Seat holder = table_.turns.holder(); holder && isInTurns()) {
        holder->send<rpc::PackPlayerByServer>();
        table_.betting.PackPlayerFromClient();
    }
}

void Interventions::PreviousNextPlayerStep() {
    if (isInTurns())
        table_.turns.NextPlayerStep();
}

void Interventions::DetectPlayersAfterDestroy() {
    // Several calls within a second end in one `resume`; who is master is checked when the timer
    // fires, not when it is set.
    refreshPlayers_.cancel();
    refreshPlayers_ = table_.after(1, [this] {
        if (table_.isMaster())
            table_.failover.resume();
    });
}

void Interventions::WaitForSixSecond() {
    for (const Seat& seat : table_.seats.players()) {
        if (table_.isMaster() && seat->playerData.isAskedForSideShow())
            seat->answerSideShow(false);
    }
}

void Interventions::OnPlayerId() {
    if (const Seat holder = table_.turns.holder(); holder && !holder->playerData.IsPacked)
        table_.managerInfo.currentChance = holder->GetIdOrderUI();
}

void Interventions::AddChat(const QString& text, int order) {
    table_.seats.sendToEach<rpc::NewChat>(text, order);
}

double Interventions::CalculatePlayersBoot(const PlayerManager& seat) const {
    const Seat previous = table_.seats.FindPreviousPlayer(seat);
    // A seen seat after a blind one pays double: a boot of 10 becomes 20. Without a previous seat
    // it stays 10.
    const bool paysDouble = seat.playerData.IsSeenCard && previous && !previous->playerData.IsSeenCard;
    return seat.playerData.currentBootPlayer * (paysDouble ? 2 : 1);
}

int Interventions::GetCurrentRankCard(const PlayerManager& seat, int index) {
    // `value` yields a default card for an index outside the hand, where `[]` would be out of
    // bounds.
    return seat.playerData.currentCards.value(index).rankCard;
}

void Interventions::ShowCardOff(PlayerManager& seat) {
    seat.turnCards(false);
}

void Interventions::ShowCardAfterLastHand(PlayerManager& seat) {
    if (seat.isSeated() && !seat.playerData.IsPacked)
        seat.myUI->SetCardsAgain();
}

void Interventions::Update2() {
    const Seat own = table_.seats.own();
    if (!own || own->playerData.isInGame() || !table_.managerInfo.isStartedGame)
        return;
    // Cycles 1, 2, 3, 1, so the text never grows past three dots.
    dots_ = dots_ % 3 + 1;
    table_.view.hud.SetGameRunningGlobalInfo("Wait for next Game to start" + QString(dots_, '.'));
}

} // namespace zorvik
