/*
 * Lets a computer seat act after a random pause. Both public triggers go through think(), which
 * remembers the seat by its view id and later calls the matching _Calculate method. That method
 * takes a fresh BotView, has the free functions of BotDecision choose, and sends the outcome
 * through the seat.
 */
#include "table/bots/BotManager.h"

#include "platform/engine/Random.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {

BotManager::BotManager(ZeviVorudTable& table) : Component(table.scheduler()), table_(table) {}

void BotManager::SetBotTurn(PlayerManager& seat) {
    think(1, 3, seat, &BotManager::_Calculate);
}

void BotManager::OnReceiveSideShow(PlayerManager& seat) {
    // Looking comes before the pause, so that the view used for the answer includes the hand.
    seat.OnSeenCard();
    think(2, 5, seat, &BotManager::_CalculateSideShow);
}

bool BotManager::isPlaying(const PlayerManager& seat) const {
    // Stays true after the move is sent, until stop() or the next thought, so the same turn is not
    // taken up twice.
    return playing_ == seat.viewId;
}

void BotManager::stop() {
    stopAll();
    playing_ = 0;
}

void BotManager::think(double least, double most, PlayerManager& seat,
                       void (BotManager::*decide)(PlayerManager&)) {
    // Must come before the assignment, as it resets playing_ to 0, which stands for no seat.
    stop();
    playing_ = seat.viewId;
    after(table_.random.Range(least, most), [this, decide] {
        // The seat is looked up again because it may have left or changed hands during the pause.
        if (const Seat bot = table_.seats.withViewId(playing_); bot && bot->IsBotMine())
            (this->*decide)(*bot);
    });
}

BotView BotManager::viewOf(PlayerManager& seat) const {
    const PlayerData& own = seat.playerData;
    BotView view;
    // The cards enter the view only once seen, which keeps a blind decision blind.
    if (own.IsSeenCard)
        view.hand = BotView::OwnHand{own.currentCards, seat.plan()};
    view.step = own.step;
    view.money = own.Money;
    view.stake = own.currentBootPlayer;
    view.opponents = table_.seats.CountPlayersInGame() - 1;
    view.previousHasSeen = seat.sideShowAllowed();
    return view;
}

void BotManager::_Calculate(PlayerManager& seat) {
    if (!seat.playerData.IsLocalPlayer)
        return;
    BotView view = viewOf(seat);
    if (wantsToLook(view, table_.random)) {
        seat.OnSeenCard();
        // The first view was taken blind; without the new hand, decideTurn() would still choose as
        // for unseen cards.
        view.hand = viewOf(seat).hand;
    }
    const BotTurn turn = decideTurn(view, table_.random);
    if (turn.raises)
        seat.sendViaServer<rpc::IncreaseBet>();
    switch (turn.move) {
    case BotMove::Chaal: seat.sendViaServer<rpc::ChaalPlayer>(); break;
    case BotMove::SideShow: seat.OnPlayerSeenCard(); break;
    case BotMove::Pack:
        seat.send<rpc::PackBot>();
        seat.send<rpc::ProceedPackOnServer>();
        break;
    }
}

void BotManager::_CalculateSideShow(PlayerManager& seat) {
    // The request may have lapsed during the pause, and then no answer is due.
    if (seat.playerData.isAskedForSideShow())
        seat.answerSideShow(acceptsSideShow(viewOf(seat), table_.random));
}

} // namespace zorvik
