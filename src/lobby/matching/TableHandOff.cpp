/*
 * Decides, once a room has been created or joined, when the table scene may load. The host of a
 * Standard table first settles the computer players and then waits until the room is both created
 * and joined; a private room is entered only after a check of its boot and the player's money;
 * other joins load at once. The progress is kept in the session's table choice, which the signal
 * handlers and the waiting routine share.
 */
#include "lobby/matching/TableHandOff.h"

#include "lobby/matching/RoomFinder.h"
#include "lobby/matching/TableSelector.h"
#include "platform/engine/Format.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "platform/rooms/RoomClient.h"
#include "session/PlayerSave.h"

namespace zorvik {
namespace {

// Reads the boot from the room's "pc" text: "12345678;5" gives 5. A missing property, a value that
// isn't text or a boot of zero or less gives nothing; an empty optional also fails the comparison
// with 0.
std::optional<double> privateBoot(const RoomInfo& room) {
    const auto property = room.properties.find("pc");
    const QString* text =
        property == room.properties.end() ? nullptr : std::get_if<QString>(&property->second);
    const std::optional<double> boot = text ? parseNumber(text->section(u';', 1, 1)) : std::nullopt;
    return boot > 0 ? boot : std::nullopt;
}

} // namespace

TableHandOff::TableHandOff(const LobbyServices& services, RoomFinder& finder, TableSelector& selector)
    : Component(services.platform.scheduler), services_(services), choice_(services.session.choice),
      finder_(finder), selector_(selector) {
    connect(&services.rooms, &RoomClient::createdRoom, this, &TableHandOff::OnCreatedRoom);
    connect(&services.rooms, &RoomClient::joinedRoom, this, &TableHandOff::OnJoinedRoom);
}

void TableHandOff::reset() {
    choice_._howManyBot = 0;
    choice_.isCreatedRoom = choice_.isJoinedRoom = false;
    choice_.botsServerData.clear();
}

void TableHandOff::OnCreatedRoom() {
    // The room's name must be noted before the request below copies it to recognise its own
    // answer.
    noteRoom();
    if (!hostsStandardTable())
        return;
    choice_.isCreatedRoom = true;
    choice_.isJoinedRoom = false;
    choice_._howManyBot = 0;

    Random& random = services_.platform.random;
    // A draw below 6 asks the server for no computer players. The made-up status "500" skips the
    // part that stores them and goes straight on to the wait for the table.
    if (const int _RandomBot = random.Range(0, 10); _RandomBot < 6)
        return OnBotEnterResponseStart({.status = "500"});
    const auto answered = [this, room = choice_.FullRoomName](const BotEnterResponse& reply) {
        if (services_.rooms.room().name == room) // not so after a lost connection
            OnBotEnterResponseStart(reply);
    };
    services_.session.table.CallBotEnter(choice_.bootAmount, choice_.chalLimit, choice_.potLimit,
                                         choice_._TableId, "P", guard(answered), "", random.Range(1, 4));
}

void TableHandOff::OnJoinedRoom() {
    noteRoom();
    finder_.panelLoad.SetActive(true);
    // For the host of a Standard table this sets the second flag the routine waits for; for
    // everyone else both flags become false.
    choice_.isCreatedRoom = choice_.isJoinedRoom = hostsStandardTable();
    if (choice_.currentTable == eTable::Private)
        enterPrivateRoom();
    else if (!hostsStandardTable()) // its host waits for the answer about computer players
        loadTable();
}

void TableHandOff::OnBotEnterResponseStart(const BotEnterResponse& reply) {
    if (reply.status.contains("200")) {
        services_.session.values.isbotStatus = !reply.data.isEmpty();
        choice_.botsServerData = reply.data;
        // Computer players who can't pay the boot are dropped before the count is taken: with a
        // boot of 10, one holding 9.5 goes and one holding 10 stays.
        choice_.botsServerData.removeIf(
            [this](const UserInfo& bot) { return bot.totalamount < choice_.bootAmount; });
        choice_._howManyBot = int(choice_.botsServerData.size());
    }
    // A refused or failed request also gets here, so the table starts without computer players
    // rather than not at all.
    start(TryToJoinGameAfterBotResponse());
}

Routine TableHandOff::TryToJoinGameAfterBotResponse() {
    // The flags are polled every 0.05 seconds because the answer may come before the join. Losing
    // the host role ends the wait too, and then the check below keeps this client from loading the
    // scene.
    while (services_.rooms.isMaster() && !(choice_.isCreatedRoom && choice_.isJoinedRoom))
        co_await seconds(0.05);
    if (services_.rooms.isMaster())
        loadTable();
}

void TableHandOff::enterPrivateRoom() {
    finder_.PanelEnterCode.SetActive(false);
    const std::optional<double> boot = privateBoot(services_.rooms.room());
    if (!boot) // staying in the room would block every other table
        return finder_.LeavePrivateRoom();
    // The room's boot replaces the player's own choice, and the limits must follow it before
    // potLimit is read below.
    choice_.bootAmount = *boot;
    selector_.takeLimitsOfBoot(*boot);
    // Only whole units count: 99.9 becomes 99, which is too little for a pot limit of 200, as half
    // of it is 100.
    const int wholeRupees = truncated(services_.session.save.GetCurrentMoney());
    if (*boot <= wholeRupees && choice_.potLimit * 0.5 <= wholeRupees)
        return loadTable();
    finder_.LeavePrivateRoom();
    emit selector_.cashNeeded();
}

void TableHandOff::noteRoom() {
    services_.session.save.SaveMoneyBeforeGame();
    choice_.FullRoomName = services_.rooms.room().name;
}

bool TableHandOff::hostsStandardTable() const {
    return choice_.currentTable == eTable::Standard && services_.rooms.isMaster();
}

void TableHandOff::loadTable() {
    services_.scenes.LoadScene(SceneId::Table);
}

} // namespace zorvik
