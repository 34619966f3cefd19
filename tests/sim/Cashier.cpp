/*
 * Keeps a second set of wallets and rounds beside the backend's and reports where the two part. A
 * request goes to the world first; bet, withdrawal or loan then replays it here from the request
 * and its answer. Each of these marks the wallets it touches in moved_, and judge empties that set
 * while comparing them with the backend's balances. Money from outside must be told through funded
 * before its wallet is next judged, and roundsReturned must run after the backend has given its
 * rounds back, since it compares at once.
 */
#include "tests/sim/Cashier.h"

#include "platform/engine/Json.h"
#include "session/records/TableRecords.h"
#include "session/records/WalletRecords.h"
#include "standins/backend/Rounds.h"

#include <ranges>

namespace zorvik::sim {
namespace {

using standin::Balances;
using standin::Paise;

// Rounds instead of truncating, because a product such as 0.29 * 100 falls just below 29 in binary
// and would lose a paisa.
Paise paiseOf(double rupees) {
    return std::llround(rupees * 100);
}

template <class Wallet>
std::optional<Balances> partsOf(const std::optional<Wallet>& wallet) {
    // One absent part makes the whole wallet absent, and judge then skips the comparison with the
    // answer.
    if (!wallet || !wallet->Bonus_Cash || !wallet->Deposit_Cash || !wallet->Wining_Cash)
        return std::nullopt;
    return Balances{.deposit = paiseOf(*wallet->Deposit_Cash),
                    .winnings = paiseOf(*wallet->Wining_Cash),
                    .bonus = paiseOf(*wallet->Bonus_Cash)};
}

QString described(const Balances& parts) {
    return QString("bonus %1, deposit %2, winnings %3 paise")
        .arg(parts.bonus)
        .arg(parts.deposit)
        .arg(parts.winnings);
}

void add(Balances& wallet, const Balances& change) {
    wallet.bonus += change.bonus;
    wallet.deposit += change.deposit;
    wallet.winnings += change.winnings;
}

/// `length` paise of a stake, after the first `from` given back, counted from the part that it took last.
Balances lastTakenFirst(const Balances& stake, Paise from, Paise length) {
    Balances back;
    // The reverse of the order in which a stake takes the parts. With winnings 20, deposit 50 and
    // bonus 30, from 10 and length 40 give back 10 of winnings and 30 of deposit.
    for (const auto& [part, out] :
         {std::pair{stake.winnings, &back.winnings}, std::pair{stake.deposit, &back.deposit},
          std::pair{stake.bonus, &back.bonus}}) {
        const Paise left = std::max<Paise>(part - from, 0);
        // What this part does not use up of the amount already returned carries over to the next
        // part.
        from = std::max<Paise>(from - part, 0);
        *out = std::min(left, length);
        length -= *out;
    }
    return back;
}

} // namespace

std::optional<HttpResponse> Cashier::handle(const HttpRequest& request) {
    const bool isBet = request.address.contains("/api/nextbit");
    const bool isWithdrawal = request.address.contains("/api/refund");
    const bool isLoan = request.address.contains("/api/getbot");
    if (!isBet && !isWithdrawal && !isLoan)
        return std::nullopt;
    // The backend moves the money before these books do, so judge can compare both right after the
    // replay.
    HttpResponse response = world_.handle(request);
    // A request that fails as a whole moves nothing, and has no record for an answer.
    if (response.status != 200)
        return response;
    if (isBet)
        bet(request, response);
    else if (isWithdrawal)
        withdrawal(request, response);
    else
        loan(response);
    return response;
}

void Cashier::funded(const QString& mobile, const Balances& amount) {
    add(wallets_[mobile], amount);
}

void Cashier::bet(const HttpRequest& request, const HttpResponse& response) {
    const auto bet = json::read<NextBit>(request.body);
    const auto answer = json::read<NextBitResponse>(response.body);
    if (!bet || !answer)
        return;
    const QString& mobile = bet->mobile;
    const Paise amount = paiseOf(bet->amount.toDouble());
    const QString what = QString("%1 of %2 paise for %3 in round %4")
                             .arg(bet->BidType)
                             .arg(amount)
                             .arg(mobile, bet->NewGeneratedId);
    // Marked before any branch, so that a repeated, held or refused bet is also checked to have
    // left the wallet alone.
    moved_.insert(mobile);
    // The repeated answer may show a wallet that has moved on since, so only the backend's present
    // balance is compared.
    if (answered_.contains(bet->EventID))
        return judge("repeated " + what, mobile, std::nullopt);
    Round& round = rounds_[{bet->game_room, bet->NewGeneratedId}];
    if (answer->status == "409" && answer->message == standin::Rounds::unstaked) {
        std::vector<Win>& held = round.held[mobile];
        // A held win that is sent again moves to the end with its newest claim: A, B, then A
        // leaves B, A. It stays out of answered_, since it has yet to be settled.
        std::erase_if(held, [&](const Win& win) { return win.event == bet->EventID; });
        held.push_back({bet->EventID, amount});
        return judge(what + ", held", mobile, partsOf(answer->data));
    }
    answered_.insert(bet->EventID);
    static const QStringList stakes{"Boot", "Chaal", "Blind"};
    const bool isStake = bet->symboles == "-" && stakes.contains(bet->BidType);
    if (answer->status == "200" && isStake) {
        stake(round, mobile, amount, what);
    } else if (answer->status == "200" && bet->symboles == "+" && bet->BidType == "Winner") {
        trace_.require(round.state == Round::State::Open, "a round that is over takes a " + what);
        win(round, mobile, amount);
    } else if (answer->status == "200" && bet->BidType.startsWith("Worst_")) {
        round.state = Round::State::Lost;
        // The house takes all that the round still holds, which brings holds() to zero.
        round.house += round.holds();
    } else if (isStake && answer->message == standin::Rounds::cannotCover) {
        trace_.require(
            wallets_[mobile].total() < amount,
            QString("a %1 is refused, where the wallet holds %2").arg(what).arg(wallets_[mobile].total()));
    }
    judge(what, mobile, partsOf(answer->data));
}

void Cashier::stake(Round& round, const QString& mobile, Paise amount, const QString& what) {
    Balances& wallet = wallets_[mobile];
    trace_.require(wallet.total() >= amount,
                   QString("a %1 is taken, where the wallet holds %2").arg(what).arg(wallet.total()));
    // With bonus 30, deposit 50 and winnings 40, a stake of 100 takes 30, 50 and 20.
    Balances taken{.bonus = std::min(amount, wallet.bonus)};
    taken.deposit = std::min(amount - taken.bonus, wallet.deposit);
    taken.winnings = amount - taken.bonus - taken.deposit;
    add(wallet, {.deposit = -taken.deposit, .winnings = -taken.winnings, .bonus = -taken.bonus});
    // The split is kept so that roundsReturned can put each part back where it came from.
    round.stakes.push_back({mobile, taken});
    round.taken += amount;
    // A stake that arrives after the loss goes straight to the house; after a win it goes towards
    // what the winner is still owed.
    if (round.state == Round::State::Lost)
        round.house += amount;
    else
        payOwed(round);
    // A win that came before its winner's stake is taken with that stake.
    for (const Win& held : std::exchange(round.held[mobile], {})) {
        // Each held event becomes final here, though only the first can win, as win ignores a
        // round that is no longer open.
        answered_.insert(held.event);
        win(round, mobile, held.claim);
    }
}

void Cashier::win(Round& round, const QString& mobile, Paise claim) {
    if (round.state != Round::State::Open)
        return;
    round.state = Round::State::Won;
    round.winner = mobile;
    round.owed = claim;
    payOwed(round);
}

void Cashier::payOwed(Round& round) {
    // A claim of 300 on a round holding 200 pays 200 and leaves 100 owed, which later stakes pay
    // off. An open round owes nothing, so no wallet is touched before there is a winner.
    const Paise due = std::min(round.owed, round.holds());
    if (due <= 0)
        return;
    wallets_[round.winner].winnings += due;
    // The winner may be someone other than the player whose stake set off this payment.
    moved_.insert(round.winner);
    round.paid += due;
    round.owed -= due;
}

void Cashier::withdrawal(const HttpRequest& request, const HttpResponse& response) {
    const auto asked = json::read<WithdrawRefundDetails>(request.body);
    const auto answer = json::read<WithdrawRefundDetailsResponse>(response.body);
    if (!asked || !answer)
        return;
    const QString& mobile = asked->mobile;
    const Paise amount = paiseOf(asked->amount.toDouble());
    const QString what = QString("withdrawal of %1 paise by %2").arg(amount).arg(mobile);
    Balances& wallet = wallets_[mobile];
    moved_.insert(mobile);
    if (answer->status == "200") {
        trace_.require(amount <= wallet.winnings,
                       QString("a %1 is paid, where the winnings are %2").arg(what).arg(wallet.winnings));
        wallet.winnings -= amount;
    }
    judge(what, mobile, partsOf(answer->data));
}

void Cashier::loan(const HttpResponse& response) {
    const auto answer = json::read<BotEnterResponse>(response.body);
    if (!answer)
        return;
    for (const UserInfo& lent : answer->data) {
        // The house makes up what a computer player lacks of the stack it brings to the table.
        Balances& wallet = wallets_[lent.mobile];
        // A stack of 500 paise over a wallet of 120 adds 380 to the deposit; a wallet that already
        // covers the stack gets nothing.
        wallet.deposit += std::max<Paise>(paiseOf(lent.totalamount) - wallet.total(), 0);
        moved_.insert(lent.mobile);
    }
    judge("loan of computer players", {}, std::nullopt);
}

void Cashier::roundsReturned() {
    for (auto& [key, round] : rounds_) {
        Paise left = round.holds();
        // A won round can also hold money, when the claim was smaller than the stakes.
        if (left <= 0 || (round.state != Round::State::Open && round.state != Round::State::Won))
            continue;
        // Latest stake first: if 50 is left of two stakes of 100, the second gets 50 back and the
        // first nothing.
        for (Stake& stake : round.stakes | std::views::reverse) {
            const Paise back = std::min(left, stake.parts.total() - stake.returned);
            add(wallets_[stake.mobile], lastTakenFirst(stake.parts, stake.returned, back));
            stake.returned += back;
            round.returned += back;
            left -= back;
        }
        if (round.state == Round::State::Open)
            round.state = Round::State::Returned;
    }
    // Every known wallet is judged here, even one that no request has moved.
    for (const auto& [mobile, wallet] : wallets_)
        moved_.insert(mobile);
    judge("day without bets", {}, std::nullopt);
}

void Cashier::judge(const QString& after, const QString& mobile, const std::optional<Balances>& answered) {
    if (answered) {
        trace_.require(*answered == wallets_[mobile],
                       QString("the answer to a %1 gives %2, where the rules leave %3")
                           .arg(after, described(*answered), described(wallets_[mobile])));
    }
    // Emptying the set first lets the next request start with no wallets marked.
    for (const QString& each : std::exchange(moved_, {})) {
        const Balances held = world_.backend.balances(each);
        trace_.require(held == wallets_[each],
                       QString("after a %1, the wallet of %2 holds %3, where the rules leave %4")
                           .arg(after, each, described(held), described(wallets_[each])));
    }
}

} // namespace zorvik::sim
