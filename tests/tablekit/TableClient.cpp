/*
 * Drives one client to the shared test room and keeps its table object for as long as it is in
 * that room. A join that can't be made yet is remembered and made once the room service is
 * connected, and a failed join turns into creating the room. For comparing clients, a table is
 * reduced to lines of text, so that agreement between two copies is plain equality of strings.
 */
#include "tests/tablekit/TableClient.h"

#include "platform/engine/Json.h"

namespace zorvik::test {
namespace {

/// What all copies of a seat have in common. Which cards are face up differs from client to client, and a
/// seat that sits out may do so for different reasons.
QString describe(const PlayerManager& seat) {
    const PlayerData& p = seat.playerData;
    QString text = QString("%1 %2 money %3 chips %4 bets %5/%6 game %7")
                       .arg(p._DeviceID, seat.myUI->objectName())
                       .arg(p.Money, 0, 'f', 2)
                       .arg(p.Chips, 0, 'f', 2)
                       .arg(p.AndarBet)
                       .arg(p.BaharBet)
                       .arg(p.isInGame());
    if (!p.isInGame())
        return text;
    text += QString(" packed %1 seen %2 turn %3 step %4 stake %5 cards")
                .arg(p.IsPacked)
                .arg(p.IsSeenCard)
                .arg(p.IsLocalPlayer)
                .arg(p.step)
                .arg(p.currentBootPlayer);
    for (const CardData& card : p.currentCards)
        text += QString(" %1_%2").arg(int(card.suitCard)).arg(card.rankCard);
    return text;
}

QStringList describe(const ZeviVorudTable& table) {
    QStringList lines;
    for (const Seat& seat : table.seats.players())
        lines.append(describe(*seat));
    // Clients may list the same seats in different orders, so the seat lines are sorted. The round
    // line is appended afterwards and stays last.
    lines.sort();
    const ManagerInfo& round = table.managerInfo;
    lines.append(QString("round %1 %2 pot %3 shown %4 turn %5")
                     .arg(round.CurrentRoomID)
                     .arg(round.GameRoom_2)
                     .arg(round.totalPot)
                     .arg(table.view.hud.totalBet.text())
                     .arg(round.currentPlayerStepID));
    return lines;
}

} // namespace

TableClient::TableClient(World& world, const Account& account)
    : Player(world, account), id(account.mobile),
      rooms(world.scheduler, dialer, settings.text("rooms/address")), tasks_(world.scheduler) {
    listen();
}

TableClient::TableClient(World& world, const Account& account, std::shared_ptr<Disk> disk,
                         const QString& verificationId)
    : Player(world, account, std::move(disk), verificationId), id(account.mobile),
      rooms(world.scheduler, dialer, settings.text("rooms/address")), tasks_(world.scheduler) {
    listen();
}

void TableClient::listen() {
    QObject::connect(&rooms, &RoomClient::connectedToMaster, &tasks_, [this] {
        // The exchange clears the wish as it reads it, so a later connection does not join again
        // unless goToTable asked for it.
        if (std::exchange(wantsTable_, false))
            rooms.joinRoom(testRoom);
    });
    QObject::connect(&rooms, &RoomClient::joinRoomFailed, &tasks_,
                     [this] { rooms.createRoom(testRoom, {}); });
    QObject::connect(&rooms, &RoomClient::joinedRoom, &tasks_, [this] {
        table = std::make_unique<ZeviVorudTable>(platform, session, rooms);
        // The table emits this signal itself. Resetting the pointer here would destroy the sender
        // while its signal is still running, so the reset is put off to a task of its own.
        QObject::connect(table.get(), &ZeviVorudTable::left, &tasks_,
                         [this] { tasks_.after(0, [this] { table.reset(); }); });
    });
}

void TableClient::goToTable(const TableChoice& choice) {
    session.choice = choice;
    session.save.SaveMoneyBeforeGame();
    // A join that is not accepted now leaves the wish set, and the handler of connectedToMaster
    // picks it up.
    wantsTable_ = !rooms.joinRoom(testRoom);
    rooms.connectToService("test", id);
}

void TableClient::leave() {
    controls().leave.homeButton.click();
    controls().leave.LeaveGameYes.click();
}

Seat TableClient::seat() const {
    // No table and a seat without a chair both give null, so callers have one thing to test.
    const Seat own = table ? table->seats.own() : nullptr;
    return own && own->isSeated() ? own : nullptr;
}

TableChoice tableOf(eTable kind, double boot, double chalLimit, double potLimit) {
    TableChoice choice;
    choice.currentTable = kind;
    choice.bootAmount = boot;
    choice.chalLimit = chalLimit;
    choice.potLimit = potLimit;
    choice._TableId = "Table_1";
    return choice;
}

QString disagreement(const ZeviVorudTable& one, const ZeviVorudTable& other) {
    const QStringList mine = describe(one);
    const QStringList theirs = describe(other);
    // Both descriptions are returned whole, so a failure shows the context of a difference as
    // well.
    return mine == theirs ? QString() : mine.join('\n') + "\nagainst\n" + theirs.join('\n');
}

} // namespace zorvik::test
