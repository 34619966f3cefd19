/*
 * Runs a group of clients against one simulated world, and steers a hand by finding whose turn it
 * is and clicking that client's own buttons. Virtual time moves only when a helper advances it, so
 * an action is followed by a short advance or a settle before its effects are read. Helpers that
 * have no client to return throw, while checks on results use expectations and let the test go on.
 */
#include "tests/tablekit/TableFixture.h"

#include "platform/engine/Format.h"
#include "table/protocol/Amounts.h"

namespace zorvik::test {
namespace {

/// There is no client to return, so the test cannot go on.
[[noreturn]] void giveUp(const char* why) {
    throw std::runtime_error(why);
}

} // namespace

Hand handOf(const QString& cards) {
    Hand hand;
    for (const QString& card : cards.split(' ')) {
        // The position in "cdhs" plus one is the suit, and the position in "JQKA" plus 11 is the
        // rank. "10h" gives suit 3 and, as '1' is no picture, the number 10; "As" gives suit 4 and
        // rank 14. For "*" both values go unused.
        const auto suit = eCardSuit(QString("cdhs").indexOf(card.back()) + 1);
        const int picture = int(QString("JQKA").indexOf(card.front()));
        hand.append(card == "*" ? asJoker(makeCard(eCardSuit::Clubs, 2))
                                : makeCard(suit, picture >= 0 ? 11 + picture : card.chopped(1).toInt()));
    }
    return CardCombination::sorted(hand);
}

TableFixture::TableFixture(quint64 seed) : world(seed) {
    world.backend.switches().computerPlayers = false;
}

TableClient& TableFixture::join(double rupees, const QString& name) {
    const QString number = QString::number(clients.size());
    // The deposit is in hundredths: 1000 rupees become 100000. The clients are in a deque, so
    // references handed out earlier stay valid when another is added at the end.
    TableClient& joiner = clients.emplace_back(
        world, Account{"900000000" + number, "player" + number, {.deposit = std::llround(rupees * 100)}});
    if (!name.isEmpty())
        joiner.session.save.SaveUserName(name);
    joiner.goToTable(choice);
    // The result is not checked. A client that finds no chair in time is still returned, with a
    // null seat().
    world.runUntil([&] { return joiner.seat() != nullptr; }, 2);
    return joiner;
}

TableClient& TableFixture::enterSlowly() {
    TableClient& newcomer =
        clients.emplace_back(world, Account{"900000000" + QString::number(clients.size()), "newcomer"});
    newcomer.goToTable(choice);
    if (!world.runUntil([&] { return newcomer.table != nullptr; }))
        giveUp("the newcomer does not get into the room");
    // Set after the table exists, so getting into the room is quick and what follows is slow.
    newcomer.dialer.delay = [] { return 0.5; };
    return newcomer;
}

void TableFixture::startHand(int players) {
    // Signing in takes a second, and the first deal comes three seconds after the second player.
    const size_t first = clients.size();
    // `players` is the total, including those who joined before: with two present, startHand(3)
    // adds one.
    for (size_t i = first; i < size_t(players); ++i)
        clients.emplace_back(world, Account{QString("900000000%1").arg(i), QString("player%1").arg(i)});
    for (size_t i = first; i < clients.size(); ++i) {
        clients[i].goToTable(choice);
        world.advance(0.2);
    }
    if (choice.currentTable != eTable::AndarBahar)
        turnHolder();
}

TableClient& TableFixture::master() {
    const auto found =
        std::ranges::find_if(clients, [](auto& each) { return each.table && each.table->isMaster(); });
    // giveUp throws, so clients.front() is never evaluated; it gives the expression its type.
    return found != clients.end() ? *found : (giveUp("there is no master"), clients.front());
}

TableClient& TableFixture::turnHolder() {
    const auto holder = [this] { return std::ranges::find_if(clients, &TableClient::holdsTurn); };
    world.runUntil([&] { return holder() != clients.end(); });
    // The extra moment lets the news reach the other clients. The holder is then looked up again,
    // as the turn may have moved meanwhile.
    world.advance(0.1);
    if (holder() == clients.end())
        giveUp("nobody gets the turn");
    return *holder();
}

void TableFixture::playUntilTurnOf(TableClient& who) {
    for (int turns = 0; &turnHolder() != &who; ++turns) {
        // Checked before the press, so at most chairCount chaals are made before giving up.
        if (turns == chairCount)
            giveUp("the turn does not come round");
        press(&LocalPlayer::ChaalButton);
    }
}

TableClient& TableFixture::before(TableClient& who) {
    // `who` must be seated, and the player found must be one of `clients`, because neither lookup
    // is checked.
    const QString id = who.table->seats.FindPreviousPlayer(*who.seat())->playerData._DeviceID;
    return *std::ranges::find(clients, id, &TableClient::id);
}

TableClient& TableFixture::press(Button LocalPlayer::*button) {
    TableClient& holder = turnHolder();
    (holder.controls().*button).click();
    world.advance(0.1);
    return holder;
}

std::pair<TableClient&, TableClient&> TableFixture::askSideShow() {
    TableClient& requester = turnHolder();
    for (TableClient* each : {&before(before(requester)), &before(requester), &requester}) {
        each->see();
        world.settle();
    }
    press(show);
    return {requester, before(requester)};
}

void TableFixture::giveHand(const QString& userId, const QString& cards) {
    for (TableClient& each : clients) {
        if (const Seat seat = each.table ? each.table->seats.withUserId(userId) : nullptr) {
            // Cards and combination are stored separately and must be replaced together, in the
            // copy of each client that knows the seat.
            seat->playerData.currentCards = handOf(cards);
            seat->playerData.currentCombination = CardCombination::GetCombinationFromCard(handOf(cards));
        }
    }
}

void TableFixture::finishHand() {
    world.settle();
    EXPECT_TRUE(world.runUntil([this] { return pot() == 0; }, 10)) << "the hand does not end";
    world.advance(2);
}

QStringList TableFixture::posts(const QString& userId) {
    QStringList found;
    for (const standin::Bet& bet : world.backend.bets()) {
        if (bet.mobile == userId)
            found.append(bet.amount == 0 ? bet.type
                                         : bet.type + ' ' + general(standin::inRupees(bet.amount)));
    }
    return found;
}

void TableFixture::expectAgreement() {
    for (TableClient& each : clients) {
        if (!each.seat())
            continue;
        EXPECT_EQ(disagreement(*master().table, *each.table).toStdString(), "");
        if (isCashTable(choice.currentTable)) {
            // The own copy alone is held against the wallet; the comparison with the master
            // already covers the other copies of Money, to two decimals.
            EXPECT_DOUBLE_EQ(each.seat()->playerData.Money, wallet(each.id));
            EXPECT_DOUBLE_EQ(each.session.save.GetCurrentMoney(), wallet(each.id));
        }
    }
}

} // namespace zorvik::test
