/*
 * Runs Andar Bahar in a loop of timed steps and incoming bets. GrabJokerCard resets the round and
 * starts the joker's draw, which opens the first bets. Once every seat in the game has finished,
 * each side gets a card and the second bets open; after those, cards go to the sides in turn until
 * one matches the joker's rank, and the loop restarts. CurrentGameStep decides which bets count
 * and what follows them, so it is set before anything that reads it.
 */
#include "table/round/AndarBaharRound.h"

#include "table/round/ZeviVorudTable.h"

#include <limits>

namespace zorvik {
namespace {

// These numbers leave the master in CurrentGameStep and as the argument of FirstBet, so their
// order has to stay.
enum Stage { BeforeJoker, FirstBets, SecondBets, DealingToMatch };

/// The totals travel as whole numbers.
int wholeNumber(double total) {
    // Limited before the cast, because converting a double too large for an int is undefined.
    // 12.75 becomes 12.
    return int(std::min(total, double(std::numeric_limits<int>::max())));
}

} // namespace

void AndarBaharRound::sendBet(PlayerManager& seat, int side, int amount) {
    seat.send<rpc::FinishedTurn>(side, amount, wholeNumber(seat.playerData.AndarBet),
                                 wholeNumber(seat.playerData.BaharBet));
}

void AndarBaharRound::startIfReady() {
    ManagerInfo& round = table_.managerInfo;
    // Sets the flag while testing it, so a second call during the three-second wait does not start
    // the step again.
    if (std::exchange(round.isStartedGame, true))
        return;
    round.GameRoom_2 += 1;
    table_.agenda.runIn(3, [this] { GrabJokerCard(); });
}

void AndarBaharRound::GrabJokerCard() {
    ManagerInfo& round = table_.managerInfo;
    round.CurrentGameStep = BeforeJoker;
    round.JokerCard = {};
    round.AndarCards.clear();
    round.BaharCards.clear();
    table_.seats.sendToEach<rpc::SetInGame>();
    const QList<Seat> players = table_.seats.players();
    const auto isBroke = [this](const Seat& seat) {
        // Having exactly the boot is not enough: with a boot of 10, one seat holding 10 keeps the
        // round from starting.
        return seat->playerData.Money <= table_.tableInfo.startBoot;
    };
    // none_of is true for an empty list, hence the separate test. A false result lets startIfReady
    // try again later.
    round.isStartedGame = !players.isEmpty() && std::ranges::none_of(players, isBroke);
    if (round.isStartedGame) {
        round.GameRoom_2 += 1;
        round.currentStake = table_.tableInfo.startBoot;
        table_.deckManager.NewDeck(table_.typeTable);
        table_.agenda.run(GetJoker());
    }
    table_.broadcast();
}

Routine AndarBaharRound::GetJoker() {
    co_await seconds(1);
    table_.managerInfo.JokerCard = table_.deckManager.GetRandomCard();
    table_.send<rpc::DealJoker>(table_.managerInfo.JokerCard);
    co_await seconds(1);
    openBets(FirstBets);
}

void AndarBaharRound::openBets(int stage) {
    table_.managerInfo.CurrentGameStep = stage;
    for (const Seat& seat : table_.seats.inGame())
        seat->send<rpc::FirstBet>(stage);
    table_.view.countdown.StartTimer(turnSeconds);
    // With no seat in the game nobody would report a finished turn, so the stage has to move on
    // from here.
    checkAllFinished();
}

void AndarBaharRound::FinishedTurn(PlayerManager& seat, int side, int add) {
    const int stage = table_.managerInfo.CurrentGameStep;
    if (stage != FirstBets && stage != SecondBets)
        return;
    const PlayerData& player = seat.playerData;
    // A bet above the seat's money becomes a skip: with 50 held and 80 bet, side turns 0 and
    // nothing is paid.
    if (player.Money < add) {
        seat.send<rpc::SkipBetByServer>();
        side = 0;
    }
    // The totals are the master's own: the sender's could claim bets that were never paid.
    if (side > 0)
        table_.betting.MoneyPlayerToTable(seat, add, 1, wholeNumber(player.AndarBet), "FinishedTurn :If");
    else if (side < 0)
        table_.betting.MoneyPlayerToTable(seat, add, -1, wholeNumber(player.BaharBet),
                                          "FinishedTurn : Else If");
    else
        table_.betting.MoneyPlayerToTable(seat, 0, 0, 0, "FinishedTurn : Else");
    checkAllFinished();
}

void AndarBaharRound::checkAllFinished() {
    if (!std::ranges::all_of(table_.seats.inGame(),
                             [](const Seat& seat) { return seat->playerData.IsFinished; }))
        return;
    if (table_.managerInfo.CurrentGameStep == FirstBets)
        GrabAndarBaharCard();
    else if (table_.managerInfo.CurrentGameStep == SecondBets)
        table_.agenda.run(_FindJokerCard());
}

CardData AndarBaharRound::drawTo(QList<CardData>& pile) {
    pile.append(table_.deckManager.GetRandomCard());
    return pile.last();
}

void AndarBaharRound::GrabAndarBaharCard() {
    ManagerInfo& round = table_.managerInfo;
    const CardData andar = drawTo(round.AndarCards);
    const CardData bahar = drawTo(round.BaharCards);
    table_.send<rpc::DealJoker>(round.JokerCard);
    table_.send<rpc::DealAndarBahar>(andar, bahar);
    openBets(SecondBets);
}

Routine AndarBaharRound::_FindJokerCard() {
    ManagerInfo& round = table_.managerInfo;
    round.CurrentGameStep = DealingToMatch;
    table_.view.countdown.Stoptimer();
    // Flipped before each draw, so Andar gets the first card. If the third draw matches, the sides
    // were 1, -1, 1 and Andar wins.
    int side = -1;
    // The blank card has rank 0, which no joker card has, so at least one card is drawn. A match
    // is always left: of four cards of the rank, the joker took one and the opening pair at most
    // two.
    for (CardData card; card.rankCard != round.JokerCard.rankCard;) {
        co_await seconds(1);
        side = -side;
        card = drawTo(side > 0 ? round.AndarCards : round.BaharCards);
        table_.send<rpc::DealJoker>(round.JokerCard);
        if (side > 0)
            table_.send<rpc::DealAndarBahar>(card, std::nullopt);
        else
            table_.send<rpc::DealAndarBahar>(std::nullopt, card);
    }
    for (const Seat& seat : table_.seats.inGame())
        seat->send<rpc::EndAndarBaharGame>(side);
    co_await seconds(5);
    GrabJokerCard();
}

} // namespace zorvik
