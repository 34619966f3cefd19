#include "standins/backend/Tables.h"

#include "standins/backend/ComputerPlayers.h"
#include "standins/backend/Configuration.h"
#include "standins/backend/Context.h"
#include "standins/backend/Ledger.h"
#include "standins/backend/Users.h"

#include <QJsonDocument>

namespace zorvik::standin {

namespace {

// The id that a table request is about, which must fit its user type.
QString seatOf(const Call& call) {
    const QString mobile = call.filledText("mobile");
    if (call.text("usertype") != (ComputerPlayers::owns(mobile) ? "B" : "P"))
        throw BadRequest{"The user type does not fit the id"};
    return mobile;
}

enum class Event { Stake, Win, Lost, Notice };

struct Movement {
    Event event;
    Paise amount;
};

// What a betting event does.
Movement movementOf(const Call& call) {
    static const QStringList stakes{"Boot", "Chaal", "Blind"};
    static const QStringList notices{"Game Start", "Pack", "Pack On Side Show", "Disconnect", "Destroy"};
    const QString type = call.text("BidType");
    const QString sign = call.text("symboles");
    const Paise amount = call.amount("amount");
    if (type == "Winner" && sign == "+")
        return {Event::Win, amount};
    if (sign == "-" && stakes.contains(type))
        return {Event::Stake, amount};
    if (sign == "-" && amount == 0 && type.startsWith("Worst_"))
        return {Event::Lost, 0};
    if (sign == "-" && amount == 0 && notices.contains(type))
        return {Event::Notice, 0};
    throw BadRequest{"Bid type, sign and amount do not fit together"};
}

// The EventID that makes a repeat of this bet harmless.
QString eventOf(const Call& call) {
    const QString id = call.text("EventID", 200);
    if (id.isEmpty())
        throw BadRequest{"Missing or invalid: EventID"};
    return id;
}

// Hands and error reports are checked and dropped: nothing here may depend on anyone's cards.
HttpResponse acknowledgeHand(const Call& call) {
    for (const char* key : {"mobile", "Card1", "Card2", "Card3", "Priority"})
        call.filledText(key);
    return answer("200", "OK");
}

HttpResponse acknowledgeReport(const Call& call) {
    call.text("message", 1 << 20);
    return answer("200", "OK");
}

HttpResponse fairPlay(const Call& call) {
    call.query("Table_Id");
    return jsonReply({{"status", 200}, {"message", "OK"}, {"data", QJsonObject{{"isFair", true}}}});
}

} // namespace

Routes Tables::routes() {
    return {{"POST", "api/nextbit", std::bind_front(&Tables::bet, this)},
            {"POST", "api/save_carduser", acknowledgeHand},
            {"GET", "gameplay/gameState", fairPlay},
            {"POST", "api/enter_game", std::bind_front(&Tables::enter, this)},
            {"POST", "api/getbot", std::bind_front(&Tables::lendComputerPlayers, this)},
            {"POST", "api/gameexist", std::bind_front(&Tables::exit, this)},
            {"POST", "api/geterror", acknowledgeReport},
            {"GET", "api/GetRoominfo", std::bind_front(&Tables::playersOnline, this)},
            {"GET", "api/openrounds", std::bind_front(&Tables::heldStakes, this)}};
}

std::vector<Bet> Tables::bets(qint64 afterId) {
    std::vector<Bet> found;
    for (const QSqlRecord& row : context_.db.rows("SELECT * FROM bets WHERE id > ? ORDER BY id", {afterId})) {
        found.push_back({row.value("id").toLongLong(), row.value("mobile").toString(),
                         row.value("type").toString(), row.value("amount").toLongLong(),
                         row.value("room").toString(), row.value("round").toString(),
                         row.value("round_number").toString(), row.value("accepted").toBool(),
                         row.value("event").toString()});
    }
    return found;
}

HttpResponse Tables::enter(const Call& call) {
    const QString room = call.filledText("game_room");
    const Paise boot = call.amount("bitamount");
    const auto user = users_.find(seatOf(call));
    if (!user)
        return unknownUser();
    if (user->blocked)
        return answer("404", "User is blocked!");
    // Only the cash tables stake rupees; the others play for chips that the app keeps.
    const QString kind = call.text("game_name");
    if ((kind == u"Standard" || kind == u"Private") && ledger_.balances(user->mobile)->total() < boot)
        return answer("404", "Your wallet can't cover the boot amount.");
    if (ComputerPlayers::owns(user->mobile))
        computers_.renew(user->mobile, room);
    return answer("200", "OK");
}

// Each computer player holds twice the pot limit, which the house grants: so the limits must be a table's of
// the lobby, and not whatever the caller names.
HttpResponse Tables::lendComputerPlayers(const Call& call) {
    const QString room = call.filledText("game_room");
    const StakeTier limits{call.amount("bitamount"), call.amount("MaxChaal"), call.amount("PotLimit")};
    const int wanted = call.integer("howManyBot", 0, 4);
    if (!users_.find(seatOf(call)))
        return unknownUser();
    if (call.text("game_name") != u"Standard")
        return answer("420", "Computer players sit only at Standard tables.");
    if (!isStakeTier(limits))
        return answer("420", "No table has this boot amount, chaal limit and pot limit.");
    const int count = context_.switches.computerPlayers ? wanted : 0;
    return answer("200", "OK", {{"data", computers_.lend(room, count, 2 * limits.potLimit)}});
}

HttpResponse Tables::exit(const Call& call) {
    computers_.release(seatOf(call), call.filledText("game_room"));
    return answer("200", "OK");
}

// An event is applied once; a repeat gets the first answer again, whatever happened in between.
HttpResponse Tables::bet(const Call& call) {
    const QString event = eventOf(call);
    QJsonObject fields = call.body();
    fields.remove("EventID");
    const QByteArray request = QJsonDocument(fields).toJson(QJsonDocument::Compact);
    if (const auto first = context_.db.row("SELECT request, reply FROM events WHERE id = ?", {event})) {
        if (first->value("request").toByteArray() != request)
            return answer("409", "This EventID was sent before with another bet.");
        return content("application/json", first->value("reply").toByteArray());
    }
    Applied applied = applyBet(call, event);
    const QString room = call.text("game_room");
    const QString round = call.text("NewGeneratedId");
    if (!applied.final) {
        context_.db.run("INSERT OR REPLACE INTO held_wins (event, room, round, mobile, at, request) "
                        "VALUES (?, ?, ?, ?, ?, ?)",
                        {event, room, round, call.text("mobile"), context_.now(),
                         QJsonDocument(call.body()).toJson(QJsonDocument::Compact)});
        return applied.response;
    }
    context_.db.run("INSERT INTO events (id, request, reply, at, room, round) VALUES (?, ?, ?, ?, ?, ?)",
                    {event, request, applied.response.body, context_.now(), room, round});
    context_.db.run("DELETE FROM held_wins WHERE event = ?", {event});
    return applied.response;
}

// Perhaps nobody posts such a win again: the client that saw it took the refusal as its answer.
void Tables::applyHeldWins(const QString& room, const QString& round, const QString& mobile) {
    const std::vector<QSqlRecord> held = context_.db.rows(
        "SELECT request FROM held_wins WHERE room = ? AND round = ? AND mobile = ?", {room, round, mobile});
    for (const QSqlRecord& each : held) {
        const HttpRequest request{.verb = "POST", .body = each.value("request").toByteArray()};
        bet(Call(request, {}, {}));
    }
}

// A repeat of such an event is refused by its round, which has been quiet too long to take a bet.
void Tables::forgetSettledEvents() {
    const qint64 cutoff = context_.now() - Rounds::quietDays * Context::day;
    context_.db.run("DELETE FROM events WHERE at <= ? AND NOT EXISTS (SELECT 1 FROM rounds WHERE "
                    "rounds.room = events.room AND rounds.id = events.round AND rounds.last_activity > ?)",
                    {cutoff, cutoff});
    context_.db.run(
        "DELETE FROM held_wins WHERE at <= ? AND NOT EXISTS (SELECT 1 FROM rounds WHERE "
        "rounds.room = held_wins.room AND rounds.id = held_wins.round AND rounds.last_activity > ?)",
        {cutoff, cutoff});
}

Tables::Applied Tables::applyBet(const Call& call, const QString& eventId) {
    const QString mobile = call.filledText("mobile");
    const QString room = call.filledText("game_room");
    const QString type = call.text("BidType");
    const Movement movement = movementOf(call);
    const QString round =
        movement.event == Event::Notice ? call.text("NewGeneratedId") : call.filledText("NewGeneratedId");
    // "Destroy" is posted as "P" for whichever seat vanished.
    if (type != "Destroy")
        seatOf(call);
    if (!ledger_.balances(mobile))
        return unknownUser();

    QString refusal;
    if (movement.event == Event::Stake)
        refusal = rounds_.stake(room, round, mobile, movement.amount, type);
    else if (movement.event == Event::Win)
        refusal = rounds_.win(room, round, mobile, movement.amount);
    else if (movement.event == Event::Lost)
        refusal = rounds_.lose(room, round);
    // Stakes and wins come from different clients: the winner's stake may still be on its way, and the
    // same win is judged anew when it comes again.
    if (refusal == Rounds::unstaked)
        return {answer("409", refusal, {{"data", ledger_.walletRecord(mobile)}}), false};
    context_.db.run("INSERT INTO bets (mobile, type, amount, room, round, round_number, accepted, event) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {mobile, type, movement.event == Event::Stake ? -movement.amount : movement.amount, room,
                     round, call.text("GameRoom_2"), refusal.isEmpty(), eventId});
    if (refusal == Rounds::cannotCover)
        return answer("404", refusal);
    // The app takes the wallet from a refusal too: what it shows may be what the backend would not pay.
    if (!refusal.isEmpty())
        return answer("409", refusal, {{"data", ledger_.walletRecord(mobile)}});
    if (movement.amount != 0 && ComputerPlayers::owns(mobile))
        computers_.renew(mobile, room);
    if (movement.event == Event::Stake)
        applyHeldWins(room, round, mobile);
    return answer("200", "OK", {{"rand_next", 0}, {"data", ledger_.walletRecord(mobile)}});
}

HttpResponse Tables::playersOnline(const Call& call) {
    const QString family = call.query("roomtype");
    if (family != "Public" && family != "Private" && family != "Free")
        throw BadRequest{"Unknown room type"};
    QJsonArray tiers;
    for (const Paise boot : tierBoots) {
        tiers.append(QJsonObject{{"Activeuser", headCount_ ? headCount_(family, boot) : 0},
                                 {"total_amount", inRupees(boot)}});
    }
    return jsonReply(
        withConfiguration(context_, {{"status", 200}, {"data", tiers}, {"data_2", limitTables()}}));
}

// What became of the stakes of hands that were cut off, so that the app need not guess.
HttpResponse Tables::heldStakes(const Call& call) {
    constexpr int recentDays = 2;
    const QString mobile = call.query("mobile");
    if (!users_.find(mobile))
        return unknownUser();
    QJsonArray found;
    for (const HeldStake& held : rounds_.heldFor(mobile, recentDays)) {
        const qint64 due = held.lastActivity + Rounds::quietDays * Context::day + Rounds::sweepSeconds;
        found.append(QJsonObject{{"game_room", held.room},
                                 {"NewGeneratedId", held.round},
                                 {"bootamount", inRupees(held.boot)},
                                 {"staked", inRupees(held.staked)},
                                 {"returned", inRupees(held.returned)},
                                 {"state", held.givenBack ? "returned" : "open"},
                                 {"last_bet", held.lastActivity},
                                 {"returns_by", held.givenBack ? held.lastActivity : due}});
    }
    return answer("200", "OK", {{"data", found}});
}

} // namespace zorvik::standin
