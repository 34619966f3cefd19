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

template <class T>
T oneOf(Random& random, std::initializer_list<T> options) {
    return options.begin()[random.Range(0, int(options.size()))];
}

TableChoice chooseTable(Random& random) {
    const eTable kind =
        random.chance(0.5)
            ? oneOf(random, {eTable::Standard, eTable::Standard, eTable::Private, eTable::Free})
            : eTable(random.rangeInclusive(1, int(eTable::AndarBahar)));
    const double boot = oneOf(random, {0.01, 0.05, 0.25, 1.0, 10.0});
    return test::tableOf(kind, boot, wholePaise(boot * oneOf(random, {0, 5, 16, 128})),
                         wholePaise(boot * oneOf(random, {0, 12, 32, 1024})));
}

} // namespace

Episode::Episode(quint64 seed, bool faults)
    : world(seed), choice(chooseTable(world.random)), faults_(faults) {
    world.links["/rooms"] = &tap_;
    for (int i = world.random.rangeInclusive(2, chairCount); i > 0; --i) {
        const double boots = oneOf(world.random, {12, 40, 2000});
        const standin::Balances wallet{.deposit = std::llround(boots * choice.bootAmount * 100)};
        players_.emplace_back(
            world, test::Account{QString("900000000%1").arg(i), QString("player%1").arg(i), wallet}, choice);
    }
}

void Episode::run() {
    {
        std::optional<Mischief> mischief;
        if (faults_)
            mischief.emplace(world, players_, tap_, trace);
        play(handsInEpisode, handsInEpisode * 120, false);
        // Without any delay, the clients have to agree at every moment.
        for (Gambler& player : players_)
            player.dialer.delay = player.http.delay = [] { return 0.0; };
    }
    trace.note("calm");
    world.advance(drainSeconds);
    const int handsBefore = referee.hands;
    play(2, 2 * longestHandSeconds, true);
    trace.require(referee.hands >= handsBefore + 2, "the table has come to a stop");
    auditPosts();
    auditWallets();
}

void Episode::play(int hands, double limitSeconds, bool mustAgree) {
    const int goal = referee.hands + hands;
    for (int second = 0; second < limitSeconds && referee.hands < goal && trace.violations.isEmpty();
         ++second) {
        world.advance(1);
        checkBalances();
        if (mustAgree)
            checkAgreement();
    }
}

void Episode::checkBalances() {
    for (const Gambler& player : players_) {
        for (const Seat& seat : player.table ? player.table->seats.objects() : QList<Seat>())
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
        } else if (const QString difference = test::disagreement(*first->table, *player.table);
                   !difference.isEmpty()) {
            trace.require(false, first->id + " and " + player.id + " disagree:\n" + difference);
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

void Episode::auditWallets() {
    const bool cash = isCashTable(choice.currentTable);
    for (const Gambler& player : players_) {
        if (!player.wasHeard)
            continue;
        qint64 gain = 0;
        for (const Movement& movement : referee.movements)
            gain += movement.userId == player.id ? movement.amount : 0;
        const auto expect = [&](const char* what, double rupees, qint64 paise) {
            trace.require(
                std::llround(rupees * 100) == paise,
                QString("%1 of %2 is %3, not %4 paise").arg(what, player.id, f2(rupees)).arg(paise));
        };
        const qint64 wallet = player.funds + (cash ? gain : 0);
        const qint64 chips =
            std::llround(player.chipsGranted * 100) + (choice.currentTable == eTable::Free ? gain : 0);
        expect("the ledger", standin::inRupees(world.backend.balances(player.id).total()), wallet);
        expect("the saved chips", player.session.save.GetCurrentChips(), chips);
        if (const Seat seat = player.seat())
            expect("the seat's balance", seat->balance(), cash ? wallet : chips);
    }
}

} // namespace zorvik::sim
