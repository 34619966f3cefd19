#pragma once

#include "standins/backend/Money.h"
#include "tests/sim/Trace.h"
#include "tests/support/World.h"

#include <set>

namespace zorvik::sim {

/// Keeps every wallet in its three parts as the backend's rules move them: a stake comes from the bonus, then
/// the deposit, then the winnings; a win goes to the winnings, as far as its round holds it; a withdrawal
/// comes from the winnings alone; a round given back returns each stake to the parts it came from, the last
/// taken first. It sees the bets, withdrawals and loans of computer players as the backend takes them, in
/// that order, and after each it judges the wallet in the answer and those in the backend's books. The
/// referee's own reading of the rules, so that a part moved wrongly cannot hide in a right total.
class Cashier {
public:
    Cashier(test::World& world, Trace& trace) : world_(world), trace_(trace) {}

    /// Hands a request that moves money to the services and judges what it moved; nothing for any other.
    std::optional<HttpResponse> handle(const HttpRequest& request);
    /// Money put into a wallet from outside.
    void funded(const QString& mobile, const standin::Balances& amount);
    /// After a day without bets, every round that still held stakes has given them back.
    void roundsReturned();

private:
    using Paise = standin::Paise;
    struct Stake {
        QString mobile;
        standin::Balances parts;
        Paise returned = 0;
    };
    struct Win {
        QString event;
        Paise claim = 0;
    };
    struct Round {
        enum class State { Open, Won, Lost, Returned } state = State::Open;
        Paise taken = 0, paid = 0, owed = 0, house = 0, returned = 0;
        QString winner;
        /// In the order they were taken.
        std::vector<Stake> stakes;
        /// By winner: wins refused because their stake had not come yet, which the backend takes at that
        /// stake, in the order it last heard them.
        std::map<QString, std::vector<Win>> held;

        Paise holds() const { return taken - paid - house - returned; }
    };

    void bet(const HttpRequest& request, const HttpResponse& response);
    void stake(Round& round, const QString& mobile, Paise amount, const QString& what);
    void win(Round& round, const QString& mobile, Paise claim);
    void payOwed(Round& round);
    void withdrawal(const HttpRequest& request, const HttpResponse& response);
    void loan(const HttpResponse& response);
    /// The wallet in an answer, and every wallet moved since the last judgement, are what the rules leave.
    void judge(const QString& after, const QString& mobile, const std::optional<standin::Balances>& answered);

    test::World& world_;
    Trace& trace_;
    std::map<QString, standin::Balances> wallets_;
    /// By room and round id.
    std::map<std::pair<QString, QString>, Round> rounds_;
    /// Bets whose answer is final: a repeat gets that answer again and moves nothing.
    std::set<QString> answered_;
    std::set<QString> moved_;
};

} // namespace zorvik::sim
