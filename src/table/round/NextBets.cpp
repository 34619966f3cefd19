#include "table/round/NextBets.h"

#include "table/protocol/Amounts.h"
#include "table/round/ZeviVorudTable.h"

namespace zorvik {
namespace {

QString userType(const PlayerData& player) {
    return player.IsBot ? "B" : "P";
}

QString cardCode(const CardData& card) {
    return QString("%1_%2").arg(int(card.suitCard)).arg(card.rankCard);
}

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
        post(makeBet(0, "-", bidType), false);
}

void NextBets::reportMovement(double amount, const QString& sign, const QString& bidType) {
    if (postsHere())
        post(makeBet(amount, sign, bidType), true);
}

void NextBets::reportLostShow() {
    post(makeBet(0, "-", "Pack On Side Show"), false);
}

NextBit NextBets::makeBet(double amount, const QString& sign, const QString& bidType) const {
    const PlayerData& player = seat_.playerData;
    const ManagerInfo& round = table_.managerInfo;
    return table_.session.table.makeNextBit(seat_.IsMine() ? table_.session.newID() : player._DeviceID,
                                            amount, table_.rooms.room().name, sign, bidType, userType(player),
                                            QString::number(round.GameRoom_2), round.CurrentRoomID);
}

void NextBets::post(const NextBit& bet, bool movesMoney) {
    // Requests and answers overtake each other. An answer shows the true balance only if every other
    // movement had been answered before this post left, and none has followed it.
    const bool leavesAlone = unansweredMovements_ == 0;
    movements_ += movesMoney;
    unansweredMovements_ += movesMoney;
    const std::function<void(std::optional<NextBitResponse>)> answered =
        seat_.guard([this, bet, movesMoney, leavesAlone,
                     movementsThen = movements_](const std::optional<NextBitResponse>& answer) {
            unansweredMovements_ -= movesMoney;
            if (answer)
                takeAnswer(bet, *answer, leavesAlone && movements_ == movementsThen);
        });
    table_.onceHeard([&api = table_.session.table, bet, answered] {
        api.postSeatBet(bet, answered, std::bind_front(answered, std::nullopt));
    });
}

void NextBets::takeAnswer(const NextBit& bet, const NextBitResponse& answer, bool walletIsCurrent) {
    if (!seat_.isControlledHere())
        return;
    PlayerData& player = seat_.playerData;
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
    const bool isFirstWithdrawal = values.MinimumAmount >= 10 && values.MinimumAmount <= 20;
    if (isFirstWithdrawal && *wallet.Wining_Cash >= values.MinimumAmount && bet.BidType == "Winner" &&
        !values.FirstTimeDepositPromptClose)
        values.FirstTimeDepositPromptOpen = true;
}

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
