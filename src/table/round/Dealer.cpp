/*
 * Takes an idle or finished table to the first turn of a hand: seats are readied, the boot is
 * taken, and cards go round one at a time until `turns.NextPlayerStep` takes over. An idle table
 * gets there after 3 s, a finished one through the countdown, and both paths meet in
 * `GiveCardsToPlayers`. The steps run on the table's agenda, which `Failover` clears when the
 * master changes. The flags in `managerInfo` must therefore show how far the start has got,
 * because `Failover::resume` picks the next step from them.
 */
#include "table/round/Dealer.h"

#include "table/round/ZeviVorudTable.h"

namespace zorvik {
namespace {

constexpr double firstDealDelay = 3;
constexpr int countdownSeconds = 7;
constexpr double fairPlayPatience = 3;
constexpr auto fairPlayQuery = "/gameplay/gameState?Table_Id=Table_Boot_0.50";

} // namespace

void Dealer::startIfReady() {
    ManagerInfo& round = table_.managerInfo;
    const auto isActive = [](const Seat& seat) { return seat->playerData.isPlayerActive; };
    // `isStartedGame`, set below before the wait, keeps a second call within the 3 s from
    // scheduling another deal.
    if (round.isStartedGame || std::ranges::count_if(table_.seats.players(), isActive) < 2)
        return;
    round.isGivingBoot = 0;
    round.isStartedGame = true;
    round.GameRoom_2 += 1;
    round.currentPlayerStep = 0;
    table_.agenda.runIn(firstDealDelay, [this] { GiveCardsToPlayers(); });
}

void Dealer::GiveCardsToPlayersFromPlayerUIOnceOnly() {
    if (table_.isMaster() && table_.seats.count() == 2 && !table_.managerInfo.isStartedGame)
        table_.agenda.runIn(firstDealDelay, [this] { GiveCardsToPlayers(); });
}

void Dealer::readySeats() {
    const QList<Seat> players = table_.seats.players();
    ManagerInfo& round = table_.managerInfo;
    // Seats may have gone since the last hand: step 4 with 4 players is past the last index, 3,
    // and goes back to 0.
    if (round.currentPlayerStep >= players.size())
        round.currentPlayerStep = 0;
    for (int index = 0; index < players.size(); ++index) {
        players[index]->send<rpc::SetInGame>();
        players[index]->send<rpc::SetDealerIcon>(index, round.currentPlayerStep);
    }
}

/// One seat that cannot afford more than the boot holds up the whole table.
bool Dealer::canPlay() const {
    const auto isBroke = [this](const Seat& seat) { return seat->balance() <= table_.tableInfo.startBoot; };
    return std::ranges::none_of(table_.seats.players(), isBroke) && table_.seats.inGame().size() >= 2;
}

void Dealer::goIdle() {
    ManagerInfo& round = table_.managerInfo;
    round.isStartedGame = round.isGivingCards = false;
    round.isGivingBoot = 0;
    table_.view.localPlayer.SetActiveHomeButton(true);
    table_.broadcast();
}

void Dealer::GiveCardsToPlayers() {
    readySeats();
    if (!canPlay())
        return goIdle();
    ManagerInfo& round = table_.managerInfo;
    round.GameRoom_2 += 1;
    round.isStartedGame = round.isGivingCards = true;
    round.currentStake = table_.tableInfo.startBoot;
    table_.agenda.runIn(0.1, [this] { takeBoot(); });
    table_.broadcast();
}

void Dealer::takeBoot() {
    // The owners have just told their balances anew.
    if (!canPlay())
        return goIdle();
    for (const Seat& seat : table_.seats.inGame())
        table_.betting.MoneyPlayerToTable(*seat, table_.managerInfo.currentStake, 0, 0, "Boot");
    // Set once the seats have been charged: from here `Failover::resume` deals again instead of
    // calling `GiveCardsToPlayers`, which would take the boot twice.
    table_.managerInfo.isGivingBoot = 1;
    dealAgain();
    table_.broadcast();
}

void Dealer::dealAgain() {
    table_.agenda.run(GiveMovingCards());
}

/// Indexes shift when seats come and go, and differ from one master to the next; the user id does not.
int Dealer::dealerIndex() const {
    return std::max(table_.seats.indexOf(table_.managerInfo.CurrentDIcon), 0);
}

Routine Dealer::GiveMovingCards() {
    co_await seconds(1);
    QList<Seat> order = table_.seats.players();
    // The seat after the dealer gets the first card and the dealer the last: with 4 seats and
    // dealer 1, the order is 2, 3, 0, 1. If the dealer is not in the game, index 0 stands in.
    const int dealer = order[dealerIndex()]->playerData.isInGame() ? dealerIndex() : 0;
    std::ranges::rotate(order, order.begin() + (dealer + 1) % order.size());

    // Whichever comes first, the reply or the 3 s timer, lets the deal go on, so a slow server
    // cannot hold it up.
    const Answer<bool> inTime;
    table_.start(askFairPlay(inTime.callback()));
    table_.after(fairPlayPatience, std::bind_front(inTime.callback(), false));
    co_await inTime;

    // A deal taken over keeps out every card a seat holds: whole hands, which keep their cards, and the part
    // of a hand that an earlier master dealt a seat that this one holds out of limit.
    table_.deckManager.NewDeck();
    for (const Seat& seat : order)
        table_.deckManager.remove(seat->playerData.currentCards);
    order.removeIf([](const Seat& seat) {
        return seat->playerData.hasHand() || seat->playerData.playerType == ePlayerType::PlayerOutOfLimit;
    });
    // One slot for each seat still to be dealt, so it is sized after the removal above;
    // `setAside[i]` belongs to `order[i]` in every round.
    QList<CardData> setAside(order.size());
    for (int round = 0; round < cardsInHand; ++round) {
        for (qsizetype i = 0; i < order.size(); ++i) {
            co_await seconds(0.2);
            const CardData card = table_.deckManager.drawForSeat(table_.typeTable, round, setAside[i]);
            order[i]->send<rpc::SetNewCards>(card, round);
        }
    }

    table_.view.localPlayer.SetActiveHomeButton(true);
    ManagerInfo& round = table_.managerInfo;
    // Looked up afresh, since seats may have shifted during the waits; the turn then moves on from
    // the dealer.
    round.currentPlayerStep = dealerIndex();
    round.isGivingCards = false;
    round.isGivingBoot = 0;
    table_.turns.NextPlayerStep();
}

/// The verdict is only logged: nothing steers the deal.
Routine Dealer::askFairPlay(std::function<void(bool)> answered) {
    PlayerSave& session = table_.session;
    co_await session.table.CheckFairPlay(session.rest.hostAddress(fairPlayQuery));
    const std::optional<FairPlayResponse>& answer = session.table.FPResponse;
    if (answer)
        session.messages.CustomDebugLog("fpresponse is reached here" + answer->message);
    if (answer && answer->data)
        session.messages.CustomDebugLog(answer->data->isFair ? "fpresponse is True" : "fpresponse is False");
    answered(true);
}

void Dealer::startCountdown() {
    table_.agenda.run(NextGameGlobalInformation());
}

Routine Dealer::NextGameGlobalInformation() {
    co_await seconds(5);
    ManagerInfo& round = table_.managerInfo;
    table_.rooms.removeBufferedCalls(rpc::tableView);
    readySeats();
    table_.newRoundId();
    // A timer already running when an earlier countdown was cut short keeps its value: at 4, the
    // loop below counts 4, 3, 2, 1, while a fresh one starts at 7.
    if (!std::exchange(round.isNextGameTimer, true))
        round.isNextGameTimerValue = countdownSeconds;
    table_.broadcast();

    co_await seconds(1);
    table_.seats.sendToEach<rpc::GameStartAPI>();
    for (int left = std::min(round.isNextGameTimerValue, countdownSeconds); left > 0; --left) {
        // With fewer than two seats the seconds still pass, only unannounced; if players are still
        // lacking at the end, `GiveCardsToPlayers` goes idle.
        if (table_.seats.count() >= 2)
            showCountdown(left);
        co_await seconds(1);
    }
    round.isNextGameTimerValue = 0;
    round.isNextGameTimer = false;
    GiveCardsToPlayers();
}

void Dealer::showCountdown(int secondsLeft) {
    table_.managerInfo.isNextGameTimerValue = secondsLeft;
    table_.seats.sendToEach<rpc::GlobalInfo>(QString("Next Game starts in %1 sec").arg(secondsLeft));
    LocalPlayer& controls = table_.view.localPlayer;
    controls.PanelAcceptOff();
    // From 7 down to 3 the withdraw panel is opened, at 2 the home button goes off, and at 1 the
    // panel closes too. `goIdle` and the end of the deal turn the button on again.
    if (secondsLeft < 2)
        controls.leave.OnCloseWithdrawGamePanel();
    if (secondsLeft < 3)
        return controls.SetActiveHomeButton(false);
    controls.leave.OnOpenWithdrawGamePanel();
    if (table_.settlement.showOutofLimitPopUp)
        controls.leave.OnOpenOutOfLimitPanel(table_.leastBalance());
}

} // namespace zorvik
