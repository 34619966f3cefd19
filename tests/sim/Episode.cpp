#include "tests/sim/Episode.h"

#include "platform/engine/Format.h"
#include "table/protocol/Amounts.h"
#include "tests/sim/Mischief.h"

#include <set>

namespace zorvik::sim {
namespace {

constexpr int handsInEpisode = 16;
/// No hand lasts this long unless it is stuck.
constexpr double longestHandSeconds = 900;
/// Longer than any delay of a message or request, and than the wait for a silent connection.
constexpr double drainSeconds = 25;
/// Past the day after which a round without a win goes back to its stakers.
constexpr double dayAndMore = 86'400 + 3'600;
/// The world is looked at this often, to catch the quiet moments between messages.
constexpr int stepsPerSecond = 4;

template <class T>
T oneOf(Random& random, std::initializer_list<T> options) {
    return options.begin()[random.Range(0, int(options.size()))];
}

/// Mostly tables that play for rupees, whose every round the backend books, and Andar Bahar often enough that
/// each run judges its payouts; the other kinds move chips or nothing, and play for their own rules.
TableChoice chooseTable(Random& random) {
    const int draw = random.Range(0, 100);
    const eTable kind = draw < 92 ? oneOf(random, {eTable::Standard, eTable::Standard, eTable::Private})
                        : draw < 98
                            ? eTable::AndarBahar
                            : oneOf(random, {eTable::Free, eTable::NoLimit, eTable::Joker, eTable::Muflis,
                                             eTable::Ak47, eTable::Royal, eTable::PotBlind});
    const double boot = oneOf(random, {0.01, 0.05, 0.25, 1.0, 10.0});
    // The backend lends computer players only to a Standard table with the lobby's limits.
    if (kind == eTable::Standard && random.chance(0.5))
        return test::tableOf(kind, boot, wholePaise(boot * 128), wholePaise(boot * 1024));
    return test::tableOf(kind, boot, wholePaise(boot * oneOf(random, {0, 5, 16, 128})),
                         wholePaise(boot * oneOf(random, {0, 12, 32, 1024})));
}

/// Paise by user, as "user 120, user -120".
QString described(const std::map<QString, qint64>& byUser) {
    QStringList parts;
    for (const auto& [user, amount] : byUser)
        parts << user + ' ' + QString::number(amount);
    return parts.isEmpty() ? "nothing" : parts.join(", ");
}

} // namespace

Episode::Episode(quint64 seed, bool faults, DeckStats& deck)
    : world(seed), choice(chooseTable(world.random)), referee(choice.currentTable, trace, deck),
      faults_(faults) {
    world.links["/rooms"] = &tap_;
    for (int i = world.random.rangeInclusive(2, chairCount); i > 0; --i) {
        const double boots = oneOf(world.random, {12, 40, 2000});
        const qint64 money = std::llround(boots * choice.bootAmount * 100);
        // Parts of it may be bonus and winnings, so that the order in which a stake takes the parts shows.
        const qint64 bonus = money * oneOf(world.random, {0, 0, 1, 2}) / 4;
        const qint64 winnings = (money - bonus) * oneOf(world.random, {0, 0, 1, 2}) / 4;
        const standin::Balances wallet{
            .deposit = money - bonus - winnings, .winnings = winnings, .bonus = bonus};
        players_.emplace_back(
            world, cashier, test::Account{QString("900000000%1").arg(i), QString("player%1").arg(i), wallet},
            choice);
    }
}

void Episode::run() {
    {
        std::optional<Mischief> mischief;
        if (faults_)
            mischief.emplace(world, cashier, players_, tap_, referee, trace);
        play(handsInEpisode, handsInEpisode * 120);
    }
    trace.note("calm");
    world.advance(drainSeconds);
    const int handsBefore = referee.hands;
    play(2, 2 * longestHandSeconds);
    trace.require(referee.hands >= handsBefore + 2, "the table has come to a stop");
    // The winner's post is on its way; the next hand begins only after a countdown.
    world.advance(1);
    auditPosts();
    auditSeats();
    for (Gambler& player : players_)
        player.retire();
    world.advance(drainSeconds);
    auditChips();
    // A day later, whatever is still staked in a round without a win has gone back.
    for (Gambler& player : players_)
        player.quit();
    playedSeconds = world.scheduler.now();
    world.advance(dayAndMore);
    world.backend.returnStaleRounds();
    cashier.roundsReturned();
    auditWithdrawals();
    auditBooks();
}

void Episode::play(int hands, double limitSeconds) {
    const int goal = referee.hands + hands;
    for (int step = 0;
         step < limitSeconds * stepsPerSecond && referee.hands < goal && trace.violations.isEmpty(); ++step) {
        world.advance(1.0 / stepsPerSecond);
        if (step % stepsPerSecond == 0)
            checkBalances();
        if (isQuiet()) {
            checkAgreement();
            checkAndarBahar();
        }
    }
}

/// Nothing is under way between the clients and the services, so every client has heard all there is. Until
/// the room tells that a dead master is gone, nobody can set right a move that reached some copies and not
/// others, such as one forged on the forger's own seat, which its own copy never hears.
bool Episode::isQuiet() const {
    return std::ranges::all_of(players_, [this](const Gambler& player) {
        if (!player.app())
            return !world.rooms.isMaster(player.id);
        return player.app()->http.inFlight() == 0 && player.app()->dialer.quiet();
    });
}

void Episode::checkBalances() {
    for (const Gambler& player : players_) {
        for (const Seat& seat : player.table() ? player.table()->seats.objects() : QList<Seat>())
            trace.require(seat->playerData.Money >= 0 && seat->playerData.Chips >= 0,
                          "a balance is below zero");
    }
}

void Episode::checkAgreement() {
    const Gambler* first = nullptr;
    for (const Gambler& player : players_) {
        if (!player.seat())
            continue;
        if (!first) {
            first = &player;
        } else if (const QString difference = test::disagreement(*first->table(), *player.table());
                   !difference.isEmpty()) {
            trace.require(false, first->id + " and " + player.id + " disagree:\n" + difference);
        }
    }
}

/// Every copy of an Andar Bahar seat holds the money that the bets and results so far leave it.
void Episode::checkAndarBahar() {
    if (choice.currentTable != eTable::AndarBahar)
        return;
    for (const Gambler& player : players_) {
        for (const Seat& seat : player.seat() ? player.table()->seats.players() : QList<Seat>()) {
            const auto punter = referee.punters.find(seat->viewId);
            if (punter == referee.punters.end())
                continue;
            const PlayerData& held = seat->playerData;
            const Referee::Punter& due = punter->second;
            trace.require(std::llround(held.Money * 100) == std::llround(due.money * 100) &&
                              held.AndarBet == due.andar && held.BaharBet == due.bahar,
                          QString("%1 holds %2 with bets %3/%4 for %5, where the round gives %6 with %7/%8")
                              .arg(player.id)
                              .arg(held.Money)
                              .arg(held.AndarBet)
                              .arg(held.BaharBet)
                              .arg(held._DeviceID)
                              .arg(due.money)
                              .arg(due.andar)
                              .arg(due.bahar));
        }
    }
}

/// Every stake and win in the ledger went through the room, and no event is there twice.
void Episode::auditPosts() {
    std::multiset<Movement> unposted(referee.movements.begin(), referee.movements.end());
    std::set<QString> notices;
    auto unreported = referee.lostPots;
    for (const standin::Bet& bet : world.backend.bets()) {
        const QString event =
            QString("%1 %2 %3 in round %4").arg(bet.mobile, bet.type).arg(bet.amount).arg(bet.round);
        if (bet.amount != 0) {
            trace.require(!unposted.extract({bet.mobile, bet.round, bet.amount}).empty(),
                          "posted twice, or never sent to the room: " + event);
        } else if (bet.type.startsWith("Worst_")) {
            const auto lost = unreported.extract(bet.round);
            trace.require(lost && bet.type == "Worst_" + general(standin::inRupees(lost.mapped().amount)),
                          "no such pot was lost: " + event);
        } else if (bet.type != "Disconnect" && bet.type != "Destroy") {
            trace.require(notices.insert(event).second, "posted twice: " + event);
        }
    }
    for (const auto& [round, lost] : unreported) {
        const bool couldReport = std::ranges::find(players_, lost.master, &Gambler::id)->wasHeard;
        trace.require(!isCashTable(choice.currentTable) || !couldReport,
                      "a lost pot is not reported: " + round);
    }
}

/// Each seat shows what its player holds: the ledger's wallet on a cash table, the saved chips on the others.
void Episode::auditSeats() {
    const bool cash = isCashTable(choice.currentTable);
    for (const Gambler& player : players_) {
        const Seat seat = player.seat();
        if (!seat || choice.currentTable == eTable::AndarBahar)
            continue;
        const double held = cash ? standin::inRupees(world.backend.balances(player.id).total())
                                 : player.app()->session.save.GetCurrentChips();
        trace.require(std::llround(seat->balance() * 100) == std::llround(held * 100),
                      QString("the seat of %1 shows %2, where it holds %3")
                          .arg(player.id)
                          .arg(seat->balance())
                          .arg(held));
    }
}

/// The chips saved on each phone are what it was given and what the table moved.
void Episode::auditChips() {
    for (const Gambler& player : players_) {
        qint64 gain = 0;
        for (const Movement& movement : referee.movements)
            gain += movement.userId == player.id && !movement.afterOwnerLeft ? movement.amount : 0;
        const qint64 chips =
            std::llround(player.chipsGranted * 100) + (choice.currentTable == eTable::Free ? gain : 0);
        const double saved = player.app() ? player.app()->session.save.GetCurrentChips() : 0;
        trace.require(
            // Chips live on the phone alone: a killed app never hears of the stakes taken while it was down,
            // and a broken link loses what crossed it either way, such as the boot a master that was cut
            // off unawares took from itself at once.
            !player.app() || player.wasKilled || !player.wasHeard || std::llround(saved * 100) == chips,
            QString("the saved chips of %1 are %2, not %3 paise").arg(player.id, f2(saved)).arg(chips));
    }
}

/// The backend paid each withdrawal that it confirmed once, and none that it did not.
void Episode::auditWithdrawals() {
    for (Gambler& player : players_) {
        std::multiset<qint64> paid;
        for (const standin::Ledger::Entry& entry : world.backend.ledger(player.id)) {
            if (entry.kind == standin::Ledger::Kind::Withdrawal)
                paid.insert(-entry.change.total());
        }
        std::multiset<qint64> unexplained = paid;
        for (const qint64 amount : player.withdrawn)
            trace.require(!unexplained.extract(amount).empty(),
                          QString("a confirmed withdrawal of %1 paise to %2 is not in the ledger")
                              .arg(amount)
                              .arg(player.id));
        for (const qint64 amount : player.mayHaveWithdrawn)
            unexplained.extract(amount);
        trace.require(
            unexplained.empty(),
            QString("%1 withdrawals of %2 were paid that it confirmed once (%3 confirmations sent again)")
                .arg(unexplained.size())
                .arg(player.id)
                .arg(player.replays));
        for (const qint64 amount : paid)
            player.funds -= amount;
    }
}

/// Every round's money balances, each player's stakes and win at the table are what the backend booked, and
/// no money was made or lost: the wallets and the house hold what was put in.
void Episode::auditBooks() {
    using Kind = standin::Ledger::Kind;
    std::map<QString, std::map<QString, qint64>> booked, moved; // by round, then user
    std::set<QString> accounts;
    for (const standin::Bet& bet : world.backend.bets()) {
        accounts.insert(bet.mobile);
        if (bet.accepted && bet.amount != 0)
            booked[bet.round][bet.mobile] += bet.amount;
    }
    // By round, in order: the movements that nobody may have booked, of which the master booked those whose
    // answer from the room reached it first.
    std::map<QString, std::vector<size_t>> mayBeUnbooked;
    for (size_t i = 0; i < referee.movements.size(); ++i) {
        const Movement& movement = referee.movements[i];
        moved[movement.roundId][movement.userId] += movement.amount;
        if (movement.mayBeUnbooked)
            mayBeUnbooked[movement.roundId].push_back(i);
    }
    const auto dropZeros = [](std::map<QString, qint64>& users) {
        std::erase_if(users, [](const auto& user) { return user.second == 0; });
    };
    for (auto* each : {&booked, &moved}) {
        for (auto& [round, users] : *each)
            dropZeros(users);
    }
    std::set<size_t> unbooked;
    for (const auto& [round, candidates] : mayBeUnbooked) {
        std::map<QString, qint64> withoutLast = moved[round];
        for (size_t k = candidates.size(); k-- > 0 && booked[round] != moved[round];) {
            const Movement& movement = referee.movements[candidates[k]];
            withoutLast[movement.userId] -= movement.amount;
            dropZeros(withoutLast);
            if (booked[round] != withoutLast)
                continue;
            moved[round] = withoutLast;
            unbooked.insert(candidates.begin() + qsizetype(k), candidates.end());
        }
    }

    std::set<QString> returned, balanced, took;
    for (const auto& round : world.backend.rounds()) {
        if (round.taken > 0)
            took.insert(round.id);
        const bool balances = round.taken == round.paid + round.returned + round.house;
        trace.require(balances,
                      QString("round %1 took %2 paise and paid %3, returned %4 and gave the house %5")
                          .arg(round.id)
                          .arg(round.taken)
                          .arg(round.paid)
                          .arg(round.returned)
                          .arg(round.house));
        if (round.returned > 0)
            returned.insert(round.id);
        if (balances)
            balanced.insert(round.id);
    }

    // A pot that nobody was left to win or report goes back to those who staked it. When the last one who
    // knew the hand crashed before any stake of it was posted, the backend never took it: that is as good.
    const auto wentBack = [&](const QString& round) {
        return (returned.contains(round) &&
                (referee.lostPots.contains(round) || referee.abandoned.contains(round))) ||
               (referee.abandoned.contains(round) && !took.contains(round));
    };
    const bool cash = isCashTable(choice.currentTable);
    std::set<QString> counted;
    for (const Referee::Ended& hand : referee.ended) {
        // Chips live on the phones, and the other kinds move no balance: no books to hold them against.
        if (!cash)
            continue;
        const bool matches = wentBack(hand.roundId) || booked[hand.roundId] == moved[hand.roundId];
        trace.require(matches, "the backend booked round " + hand.roundId + " as " +
                                   described(booked[hand.roundId]) + ", where the table moved " +
                                   described(moved[hand.roundId]));
        ledgerRounds += matches && balanced.contains(hand.roundId) && counted.insert(hand.roundId).second;
    }

    qint64 made = world.backend.houseTotal();
    for (const Gambler& player : players_)
        accounts.insert(player.id);
    for (const QString& account : accounts) {
        made += world.backend.balances(account).total();
        for (const standin::Ledger::Entry& entry : world.backend.ledger(account)) {
            const bool fromOutside = entry.kind == Kind::Deposit || entry.kind == Kind::Bonus ||
                                     entry.kind == Kind::Grant || entry.kind == Kind::Withdrawal;
            made -= fromOutside ? entry.change.total() : 0;
        }
    }
    trace.require(made == 0, QString("the backend made %1 paise out of nothing").arg(made));

    for (const Gambler& player : players_) {
        qint64 gain = 0;
        for (size_t i = 0; i < referee.movements.size(); ++i) {
            const Movement& movement = referee.movements[i];
            gain +=
                movement.userId == player.id && !unbooked.contains(i) && !(cash && wentBack(movement.roundId))
                    ? movement.amount
                    : 0;
        }
        const qint64 wallet = world.backend.balances(player.id).total();
        const qint64 expected = player.funds + (cash ? gain : 0);
        trace.require(
            wallet == expected,
            QString("the ledger of %1 holds %2 paise, not %3").arg(player.id).arg(wallet).arg(expected));
    }
}

} // namespace zorvik::sim
