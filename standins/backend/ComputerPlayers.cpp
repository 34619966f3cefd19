/*
 * Lends numbered house accounts to rooms and keeps their wallets filled. lend() walks the numbers,
 * skips those on a running loan, books each free one for the room and has prepare() open and top
 * up its account. Loans are held in memory only; they end by release() or by expiry, which lend()
 * tests.
 */
#include "standins/backend/ComputerPlayers.h"

#include "platform/engine/Random.h"
#include "standins/backend/Context.h"
#include "standins/backend/Ledger.h"
#include "standins/backend/Users.h"

#include <algorithm>
#include <array>

namespace zorvik::standin {

namespace {

constexpr int loanSeconds = 600;
constexpr std::array names{"Amber",  "Basalt", "Cobalt",  "Dune",  "Ember", "Flint",  "Garnet", "Hazel",
                           "Indigo", "Jasper", "Kestrel", "Lotus", "Maple", "Nimbus", "Onyx",   "Pepper"};

QString idOf(int number) {
    // Number 0 gives "cpu0000001". The prefix is what owns() looks for.
    return QString("cpu%1").arg(number + 1, 7, 10, QChar('0'));
}

QString nameOf(int number) {
    // Past the 16 names the lap is added, so number 16 is "Amber 2".
    const int lap = number / static_cast<int>(names.size());
    return names[number % names.size()] + (lap == 0 ? QString() : " " + QString::number(lap + 1));
}

} // namespace

QJsonArray ComputerPlayers::lend(const QString& room, int count, Paise stack) {
    const qint64 now = context_.now();
    QJsonArray lent;
    // Starting anywhere among the names keeps the same faces from turning up at every table.
    for (int number = context_.random.Range(0, int(names.size()) / 2); lent.size() < count; ++number) {
        // An id that was never lent reads as expiring at 0, and so counts as free.
        if (loans_.value(idOf(number)).expires > now)
            continue;
        renew(idOf(number), room);
        lent.append(prepare(number, stack));
    }
    return lent;
}

void ComputerPlayers::renew(const QString& id, const QString& room) {
    loans_[id] = {room, context_.now() + loanSeconds};
}

void ComputerPlayers::release(const QString& id, const QString& room) {
    // A room can't end a loan that has since passed to another room.
    if (loans_.value(id).room == room)
        loans_.remove(id);
}

QJsonObject ComputerPlayers::prepare(int number, Paise stack) {
    const QString id = idOf(number);
    if (!users_.find(id))
        users_.create(id);
    const Paise held = ledger_.balances(id)->total();
    // Only the shortfall is posted: 300 held against a stack of 500 adds 200, and a fuller wallet
    // stays as it is.
    if (held < stack)
        ledger_.post(id, Ledger::Kind::Grant, {.deposit = stack - held}, "House money");
    return {{"mobile", id},
            {"username", nameOf(number)},
            {"usertype", "B"},
            {"totalamount", inRupees(std::max(held, stack))},
            {"totalcount", 1 + number * 7 % 26}}; // the avatar; 0 would mean any
}

} // namespace zorvik::standin
