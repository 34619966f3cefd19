/*
 * Keeps the books of each round: what was staked, and how much of it went to the winner, to the
 * house or back to the players. stake(), win() and lose() load a round with find(), refuse what
 * its state doesn't allow, move the money and store the totals with save(); they return an empty
 * text on success and the reason otherwise. Messages may come in any order, so a win can be
 * claimed before all stakes are in, and the rest is paid as they arrive. returnStale() gives back
 * what quiet rounds still hold.
 */
#include "standins/backend/Rounds.h"

#include "standins/backend/Context.h"
#include "standins/backend/Ledger.h"

#include <algorithm>

namespace zorvik::standin {

namespace {

// As stored, in the order of RoundBooks::State.
const QStringList stateNames{"open", "won", "lost", "returned"};

// The part of a stake from `from` to `from + length`, counted from the part it took last: giving back
// undoes the taking.
Balances slice(const Balances& parts, Paise from, Paise length) {
    Balances back;
    // `from` uses up the parts in this order before `length` takes from them. With winnings 30,
    // deposit 50 and bonus 20, a slice from 20 of length 40 skips 20 of the winnings, then gives
    // 10 winnings and 30 deposit.
    for (auto [part, out] : {std::pair{parts.winnings, &back.winnings},
                             std::pair{parts.deposit, &back.deposit}, std::pair{parts.bonus, &back.bonus}}) {
        const Paise skipped = std::min(from, part);
        from -= skipped;
        *out = std::min(part - skipped, length);
        length -= *out;
    }
    return back;
}

Balances partsOf(const QSqlRecord& row) {
    return {row.value("deposit").toLongLong(), row.value("winnings").toLongLong(),
            row.value("bonus").toLongLong()};
}

} // namespace

const QString Rounds::cannotCover = "Your wallet can't cover this stake.";
const QString Rounds::over = "This round is over: it has been quiet for a day.";
const QString Rounds::unstaked = "The winner did not stake in this round.";

// Its stakes are given back, or its win paid as far as it ever will be: it takes no bet any more, so
// that the backend may forget its events.
bool Rounds::isOver(const RoundBooks& books) const {
    // Zero means that the round was never saved; without that test a new round would count as long
    // over. The limit itself is included, as in the query of returnStale().
    return books.lastActivity != 0 && books.lastActivity <= context_.now() - quietDays * Context::day;
}

QString Rounds::stake(const QString& room, const QString& round, const QString& mobile, Paise amount,
                      const QString& note) {
    if (amount <= 0)
        return "A stake must be more than nothing.";
    // The first stake opens the round: there is no separate request for that, and save() creates
    // the row.
    RoundBooks books = find(room, round).value_or(RoundBooks{.id = round, .room = room});
    if (books.state == RoundBooks::State::Returned)
        return "This round is over: its stakes were given back.";
    if (isOver(books))
        return over;
    // A won round that still owes takes further stakes, since they go to its winner.
    if (books.state == RoundBooks::State::Won && books.owed == 0)
        return "This round's pot is complete: its win is paid in full.";
    // This is the last step that can refuse. The split is stored with the stake, so that
    // giveBack() can return each part to the balance it came from.
    const auto parts = ledger_.stake(mobile, amount, note);
    if (!parts)
        return cannotCover;
    context_.db.run("INSERT INTO round_stakes (room, round, mobile, at, deposit, winnings, bonus) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {room, round, mobile, context_.now(), parts->deposit, parts->winnings, parts->bonus});
    books.taken += amount;
    // A late stake follows the round's outcome. If a win of 500 found 300 in the pot, 200 is owed;
    // a stake of 250 then pays those 200, and 50 stays held until returnStale(). In an open round
    // nothing is owed and the stake is just held.
    if (books.state == RoundBooks::State::Lost)
        toHouse(books, amount);
    else
        payOwed(books);
    save(books);
    return {};
}

// The claim may exceed what the pot holds; the winner gets no more than the stakes bring in. Only
// the first claim counts, and a repeat is refused even from the same winner.
QString Rounds::win(const QString& room, const QString& round, const QString& mobile, Paise claim) {
    if (claim <= 0)
        return "A win must be more than nothing.";
    auto books = find(room, round);
    // Nobody's stake has come yet, the winner's included: they may all be on their way.
    if (!books)
        return unstaked;
    switch (books->state) {
    case RoundBooks::State::Lost: return "This round's pot went to the house.";
    case RoundBooks::State::Returned: return "This round is over: its stakes were given back.";
    case RoundBooks::State::Won: return "This round has its winner already.";
    case RoundBooks::State::Open: break;
    }
    if (isOver(*books))
        return over;
    if (!context_.db
             .value("SELECT 1 FROM round_stakes WHERE room = ? AND round = ? AND mobile = ? LIMIT 1",
                    {room, round, mobile})
             .isValid())
        return unstaked;
    // payOwed() reads the winner and the debt from the books, so both are set before it runs, and
    // save() comes last to store what it changed.
    books->state = RoundBooks::State::Won;
    books->winner = mobile;
    books->owed = claim;
    payOwed(*books);
    save(*books);
    return {};
}

// A round without stakes is stored as lost all the same, so that a stake still on its way goes to
// the house. Repeating the call is accepted.
QString Rounds::lose(const QString& room, const QString& round) {
    RoundBooks books = find(room, round).value_or(RoundBooks{.id = round, .room = room});
    if (books.state == RoundBooks::State::Won)
        return "This round has a winner.";
    if (books.state == RoundBooks::State::Returned)
        return "This round is over: its stakes were given back.";
    if (isOver(books))
        return over;
    books.state = RoundBooks::State::Lost;
    toHouse(books, books.held());
    save(books);
    return {};
}

void Rounds::returnStale() {
    // One transaction covers all rounds, so that the wallets, the marks on the stakes and the
    // round totals change together.
    Transaction transaction(context_.db);
    for (const QSqlRecord& row :
         context_.db.rows("SELECT room, id FROM rounds WHERE state IN ('open', 'won') AND last_activity <= ? "
                          "AND taken - paid - house - returned > 0",
                          {context_.now() - quietDays * Context::day})) {
        RoundBooks books = find(row.value("room").toString(), row.value("id").toString()).value();
        giveBack(books);
        // A won round stays won. It holds money only when its win is covered, because payOwed()
        // pays out all it can after each stake, so it goes on refusing stakes as complete.
        if (books.state == RoundBooks::State::Open)
            books.state = RoundBooks::State::Returned;
        save(books);
    }
    transaction.commit();
}

std::vector<RoundBooks> Rounds::all() {
    std::vector<RoundBooks> found;
    // save() replaces the row, and SQLite gives a replaced row a new rowid, so the rounds come in
    // the order of their latest save, not of their start.
    for (const QSqlRecord& row : context_.db.rows("SELECT room, id FROM rounds ORDER BY rowid"))
        found.push_back(find(row.value("room").toString(), row.value("id").toString()).value());
    return found;
}

std::vector<HeldStake> Rounds::heldFor(const QString& mobile, int recentDays) {
    std::vector<HeldStake> found;
    // Lists the player's open rounds and those given back within recentDays, latest activity
    // first. Boot bets are stored as negative amounts, hence the minus sign; without an accepted
    // one the boot reads as 0.
    for (
        const QSqlRecord& row : context_.db.rows(
            "SELECT r.room, r.id, r.state, r.last_activity, sum(s.deposit + s.winnings + s.bonus) AS staked, "
            "sum(s.returned) AS back, (SELECT -b.amount FROM bets b WHERE b.room = r.room AND b.round = r.id "
            "AND b.type = 'Boot' AND b.accepted ORDER BY b.id LIMIT 1) AS boot "
            "FROM round_stakes s JOIN rounds r ON r.room = s.room AND r.id = s.round WHERE s.mobile = ? "
            "AND (r.state = 'open' OR (r.state = 'returned' AND r.last_activity > ?)) "
            "GROUP BY r.room, r.id ORDER BY r.last_activity DESC",
            {mobile, context_.now() - recentDays * Context::day})) {
        const HeldStake held{.room = row.value("room").toString(),
                             .round = row.value("id").toString(),
                             .boot = row.value("boot").toLongLong(),
                             .staked = row.value("staked").toLongLong(),
                             .returned = row.value("back").toLongLong(),
                             .givenBack = row.value("state").toString() == u"returned",
                             .lastActivity = row.value("last_activity").toLongLong()};
        // An open round counts while some of the player's stake is still in it, a returned one
        // only if this player got something back.
        if (held.givenBack ? held.returned > 0 : held.staked > held.returned)
            found.push_back(held);
    }
    return found;
}

Paise Rounds::houseTotal() {
    return context_.db.value("SELECT coalesce(sum(amount), 0) FROM house").toLongLong();
}

std::optional<RoundBooks> Rounds::find(const QString& room, const QString& round) {
    const auto row = context_.db.row("SELECT * FROM rounds WHERE room = ? AND id = ?", {room, round});
    if (!row)
        return std::nullopt;
    // The state is stored by name and read back by its place in stateNames, so that list and the
    // enum must keep the same order.
    RoundBooks books{.id = round,
                     .room = room,
                     .taken = row->value("taken").toLongLong(),
                     .paid = row->value("paid").toLongLong(),
                     .owed = row->value("owed").toLongLong(),
                     .returned = row->value("returned").toLongLong(),
                     .house = row->value("house").toLongLong(),
                     .winner = row->value("winner").toString(),
                     .state = RoundBooks::State(stateNames.indexOf(row->value("state").toString())),
                     .lastActivity = row->value("last_activity").toLongLong()};
    // Adds up each player's stakes, with the players in the order of their first stake.
    for (const QSqlRecord& stake : context_.db.rows(
             "SELECT mobile, sum(deposit + winnings + bonus) AS amount, sum(returned) AS returned "
             "FROM round_stakes WHERE room = ? AND round = ? GROUP BY mobile ORDER BY min(id)",
             {room, round}))
        books.stakes.push_back({stake.value("mobile").toString(), stake.value("amount").toLongLong(),
                                stake.value("returned").toLongLong()});
    return books;
}

// Stores the current time and not books.lastActivity, so every save restarts the quiet period. The
// stake rows are not written here: stake() and giveBack() do that themselves.
void Rounds::save(const RoundBooks& books) {
    context_.db.run("INSERT OR REPLACE INTO rounds "
                    "(room, id, taken, paid, owed, returned, house, winner, state, last_activity) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {books.room, books.id, books.taken, books.paid, books.owed, books.returned, books.house,
                     books.winner, stateNames.at(int(books.state)), context_.now()});
}

// Pays the smaller of debt and pot, so that afterwards either nothing is owed or nothing is held.
// It changes only the books in memory and the wallet; the caller has to save the books.
void Rounds::payOwed(RoundBooks& books) {
    const Paise due = std::min(books.owed, books.held());
    if (due <= 0)
        return;
    ledger_.post(books.winner, Ledger::Kind::Win, {.winnings = due}, "Winner");
    books.paid += due;
    books.owed -= due;
}

void Rounds::toHouse(RoundBooks& books, Paise amount) {
    if (amount <= 0)
        return;
    context_.db.run("INSERT INTO house (at, room, round, amount) VALUES (?, ?, ?, ?)",
                    {context_.now(), books.room, books.id, amount});
    books.house += amount;
}

// The latest stakes first: a won round's excess is what came after its win was covered.
void Rounds::giveBack(RoundBooks& books) {
    // An open round gets every stake back in full. If stakes of 300 and then 450 met a win of 500,
    // 250 is left, and all of it goes back to the second stake.
    Paise left = books.held();
    for (const QSqlRecord& row :
         context_.db.rows("SELECT * FROM round_stakes WHERE room = ? AND round = ? ORDER BY id DESC",
                          {books.room, books.id})) {
        const Balances parts = partsOf(row);
        const Paise already = row.value("returned").toLongLong();
        const Paise back = std::min(left, parts.total() - already);
        if (back <= 0)
            continue;
        // The slice starts after what this stake got back before, so no part is returned twice.
        // The update below must go with each posting, as the next call counts from it.
        ledger_.post(row.value("mobile").toString(), Ledger::Kind::Return, slice(parts, already, back),
                     "Stakes given back");
        context_.db.run("UPDATE round_stakes SET returned = returned + ? WHERE id = ?",
                        {back, row.value("id")});
        books.returned += back;
        left -= back;
        if (left == 0)
            break;
    }
}

} // namespace zorvik::standin
