/*
 * Builds the bet records of one seat, hands them to the backend and lets the answers correct the
 * seat's money. A stake or win is first remembered by each copy on a cash table, then posted by
 * the copy that controls the seat. The remembered list is split by a set of event ids that the
 * room has yet to deliver. Two counters track this seat's money movements, so that an answer sets
 * the balance only when no other movement overlapped it.
 */
#include "table/round/NextBets.h"

#include "table/protocol/Amounts.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {
namespace {

QString userType(const PlayerData& player) {
    return player.IsBot ? "B" : "P";
}

// Suit number 2 with rank 11 gives "2_11".
QString cardCode(const CardData& card) {
    return QString("%1_%2").arg(int(card.suitCard)).arg(card.rankCard);
}

// Absent and non-finite parts are skipped, so 50, nothing and 25 give 75. With no usable part the
// result is empty rather than 0, which keeps a missing wallet from wiping out a balance.
std::optional<double> sumOfFiniteParts(const ServerUserWalletDetailsNB& wallet) {
    std::optional<double> sum;
    for (const std::optional<double>& part : {wallet.Deposit_Cash, wallet.Wining_Cash, wallet.Bonus_Cash}) {
        if (part && std::isfinite(*part))
            sum = sum.value_or(0) + *part;
    }
    return sum;
}

} // namespace

bool NextBets::postsHere() const {
    return isCashTable(table_.typeTable) && seat_.isControlledHere();
}

void NextBets::report(const QString& bidType) {
    if (postsHere())
        post(makeBet(0, "-", bidType, bidType), false);
}

void NextBets::reportStake(double amount, const QString& bidType) {
    // Every client knows the pot before the stake: the master from its own state, the others from the last
    // pot it announced.
    const double potBefore = table_.managerInfo.totalPot;
    if (!table_.isMaster())
        table_.onBehalf.stakeHeard(potBefore);
    const NextBit bet = makeBet(amount, "-", bidType, stakeEvent(potBefore));
    remember(bet);
    if (postsHere())
        post(bet, true);
}

void NextBets::reportWin(double pot) {
    const NextBit bet = makeBet(pot, "+", "Winner", "Winner");
    // A win of nothing is still posted, but not remembered as a movement.
    if (pot > 0)
        remember(bet);
    if (postsHere())
        post(bet, true);
}

// Checks neither the table kind nor who controls the seat, so the caller has to make sure that a
// single client posts it.
void NextBets::reportLostShow() {
    post(makeBet(0, "-", "Pack On Side Show", "Pack On Side Show"), false);
}

NextBit NextBets::makeBet(double amount, const QString& sign, const QString& bidType,
                          const QString& event) const {
    const PlayerData& player = seat_.playerData;
    const QString id = seat_.IsMine() ? table_.session.newID() : player._DeviceID;
    return betOf(table_, player, id, amount, sign, bidType, event);
}

NextBit NextBets::betOf(const ZeviVorudTable& table, const PlayerData& player, const QString& id,
                        double amount, const QString& sign, const QString& bidType, const QString& event) {
    const ManagerInfo& round = table.managerInfo;
    return table.session.table.makeNextBit(id, amount, table.rooms.room().name, sign, bidType,
                                           userType(player), QString::number(round.GameRoom_2),
                                           round.CurrentRoomID,
                                           TableApi::eventId(round.CurrentRoomID, id, event));
}

// A pot of 12.5 gives "S1250". Rounding matters because 0.29 * 100 falls just below 29 in binary
// and truncation would name the event S28.
QString NextBets::stakeEvent(double potBefore) {
    return 'S' + QString::number(std::llround(potBefore * 100));
}

void NextBets::remember(const NextBit& bet) {
    if (!isCashTable(table_.typeTable))
        return;
    seen_.append(bet);
    keepLastRounds(seen_, roundsRemembered, &NextBit::NewGeneratedId);
    // Only a master inside a room has to wait for delivery; elsewhere the bet counts at once.
    if (!table_.isMaster() || !table_.rooms.inRoom())
        return becameKnown(bet);
    undelivered_.insert(bet.EventID);
    table_.rooms.whenDelivered(seat_.guard([this, bet] {
        undelivered_.remove(bet.EventID);
        becameKnown(bet);
    }));
}

/// What this client may post for another person's seat, or for a computer player that another client moves as
/// the master, outlives its run. The master posts its own computer players' bets once the room has delivered
/// them, and may not live to: a client that then leaves before anyone takes over is the last to know them.
void NextBets::becameKnown(const NextBit& bet) {
    // Judged when the bet becomes known, not when it was made: a client that has stopped being the
    // master by then keeps a computer player's bet.
    if ((!seat_.playerData.IsBot || !table_.isMaster()) && !seat_.IsMine())
        table_.session.keptBets.keep(bet);
}

QList<NextBit> NextBets::known() const {
    return seenDelivered(true);
}

QList<NextBit> NextBets::undelivered() const {
    return seenDelivered(false);
}

QList<NextBit> NextBets::seenDelivered(bool delivered) const {
    QList<NextBit> found = seen_;
    // Asking for delivered bets drops those whose id is still in the set, and asking for
    // undelivered ones drops the rest. Order stays as in the list.
    found.removeIf([&](const NextBit& bet) { return undelivered_.contains(bet.EventID) == delivered; });
    return found;
}

void NextBets::post(const NextBit& bet, bool movesMoney) {
    // Requests and answers overtake each other. An answer shows the true balance only if every other
    // movement had been answered before this post left, and none has followed it.
    const bool leavesAlone = unansweredMovements_ == 0;
    movements_ += movesMoney;
    unansweredMovements_ += movesMoney;
    NextBetOutbox& outbox = table_.session.nextBets;
    // The count is captured after this post's own increment. If stake A is followed by stake B
    // before A is answered, A finds the count at 2 instead of 1, and B left with one answer
    // outstanding, so neither answer sets the balance.
    const NextBetOutbox::Answered answered = [seat = QPointer<PlayerManager>(&seat_), &outbox, bet,
                                              movesMoney, leavesAlone,
                                              movementsThen = movements_](const auto& outcome) {
        // A seat that has gone leaves the answer to the session.
        if (!seat)
            return outbox.takeWallet(bet, outcome);
        NextBets& bets = seat->bets;
        // Comes before any early return in takeAnswer; a failed request that stayed counted would
        // make every later wallet look out of date.
        bets.unansweredMovements_ -= movesMoney;
        bets.takeAnswer(bet, outcome, leavesAlone && bets.movements_ == movementsThen);
    };
    table_.onceHeard([&api = table_.session.table, bet, answered] { api.postSeatBet(bet, answered); });
}

void NextBets::takeAnswer(const NextBit& bet, const Outcome<NextBitResponse>& outcome, bool walletIsCurrent) {
    // Control is checked again because the seat may have changed hands while the request was under
    // way.
    if (!seat_.isControlledHere() || outcome.fault != RequestFault::None)
        return;
    const NextBitResponse& answer = outcome.reply;
    if (!outcome.succeeded) {
        // A refused event with amount 0 moved no money, so there is nothing to put right.
        if (walletIsCurrent && bet.amount != "0")
            takeRefusal(bet, answer);
        return;
    }
    PlayerData& player = seat_.playerData;
    // Taken even from an answer whose wallet is out of date, since it does not depend on the
    // balance.
    if (player.IsBot)
        player._RandNext = answer.rand_next;
    if (walletIsCurrent && answer.data && answer.data->mobile == bet.mobile) {
        if (!player.IsBot)
            takeOwnWallet(bet, answer);
        else if (const auto sum = sumOfFiniteParts(*answer.data); sum && isAmount(*sum))
            player.Money = wholePaise(*sum);
    }
    if (seat_.isSeated())
        seat_.shareBalance();
}

// Needs answer.data to be present; both callers check that first.
void NextBets::takeOwnWallet(const NextBit& bet, const NextBitResponse& answer) {
    const ServerUserWalletDetailsNB& wallet = *answer.data;
    const auto total =
        table_.session.user.applyWallet(wallet.Deposit_Cash, wallet.Wining_Cash, wallet.Bonus_Cash);
    if (total && isAmount(*total))
        seat_.playerData.Money = wholePaise(*total);
    if (!wallet.Wining_Cash)
        return;
    StaticValues& values = table_.session.values;
    values.MinimumAmount = wallet.minimum_withdraw_amount;
    // With a minimum of 10, a "Winner" answer showing winnings of 12 opens the prompt; a minimum
    // of 50 never does, nor does a prompt already closed.
    const bool isFirstWithdrawal = values.MinimumAmount >= 10 && values.MinimumAmount <= 20;
    if (isFirstWithdrawal && *wallet.Wining_Cash >= values.MinimumAmount && bet.BidType == "Winner" &&
        !values.FirstTimeDepositPromptClose)
        values.FirstTimeDepositPromptOpen = true;
}

/// The seat shows money that the backend did not move: it takes the backend's figure instead.
void NextBets::takeRefusal(const NextBit& bet, const NextBitResponse& answer) {
    PlayerData& player = seat_.playerData;
    const bool forThisSeat = answer.data && answer.data->mobile == bet.mobile;
    if (player.IsBot) {
        if (const auto sum = forThisSeat ? sumOfFiniteParts(*answer.data) : std::nullopt;
            sum && isAmount(*sum))
            player.Money = wholePaise(*sum);
    } else if (forThisSeat) {
        takeOwnWallet(bet, answer);
    } else {
        // Returns here because the balance can be shared only after the wallet has been fetched,
        // and the seat may have lost its chair by then.
        return table_.session.wallet.GetUserWalletDetails(bet.mobile, seat_.guard([this] {
            seat_.playerData.Money = wholePaise(table_.session.save.GetCurrentMoney());
            if (seat_.isSeated())
                seat_.shareBalance();
        }));
    }
    if (seat_.isSeated())
        seat_.shareBalance();
}

// Runs on every table kind. takeLastCard calls it after sorting the hand and naming its
// combination, so the three codes go out in sorted order.
void NextBets::saveHand() {
    if (!seat_.isControlledHere())
        return;
    const PlayerData& player = seat_.playerData;
    const ManagerInfo& round = table_.managerInfo;
    const Hand& cards = player.currentCards;
    table_.session.table.CallSavedCardsForBotOnly(
        player.IsBot ? player._MobileNumber : table_.session.newID(), table_.rooms.room().name,
        cardCode(cards[0]), cardCode(cards[1]), cardCode(cards[2]),
        combinationName(player.currentCombination), userType(player), QString::number(round.GameRoom_2),
        player._RandNext, table_.session.choice.bootAmount, round.CurrentRoomID, round.CurrentDIcon);
}

} // namespace zorvik
