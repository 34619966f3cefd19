/*
 * Looks through a room list for a room with the wanted boot, kind and creator, and creates one if
 * there is none. Search and creation build their marks with the same function, so a room created
 * here matches a later search for its creator's id.
 */
#include "lobby/matching/NamedRooms.h"

#include "lobby/matching/RoomFinder.h"
#include "platform/engine/Random.h"
#include "platform/rooms/RoomClient.h"
#include "session/PlayerSave.h"

namespace zorvik {
namespace {

// The keys must stay the same as those listed in lobbyProperties below.
RoomProperties marks(double boot, eTable kind, const QString& creator) {
    return {{"rPam", boot}, {"rPna", tableName(kind)}, {"rPsw", creator}};
}

// Each wanted mark must be present with an equal value, the boot as an exact double; further
// properties of the room don't matter.
bool CheckRoomPassword(const RoomInfo& room, const RoomProperties& wanted) {
    return std::ranges::all_of(
        wanted, [&](const auto& mark) { return std::ranges::count(room.properties, mark) > 0; });
}

void IsCreatePrivateRoom(const LobbyServices& services, eTable kind) {
    Random& random = services.platform.random;
    // Three random numbers make a clash of names unlikely, as in "-1234-222222-33333" after the
    // kind.
    QString name = "[PRIVATE]-" + tableName(kind);
    for (const auto& [from, below] : {std::pair(1000, 9999), {111111, 999999}, {11111, 99999}})
        name += "-" + QString::number(random.Range(from, below));
    const PlayerSave& session = services.session;
    services.rooms.createRoom(
        name, {.maxPlayers = RoomFinder::seatsPerTable,
               .playerTtlMs = 1000,
               .properties = marks(session.choice.bootAmount, kind, session.save.GetDistributionId()),
               .lobbyProperties = {"rPam", "rPna", "rPsw"}});
}

} // namespace

void joinOrCreateNamedRoom(const LobbyServices& services, const std::vector<RoomInfo>& roomList, eTable kind,
                           const QString& uniqueId) {
    const RoomProperties wanted = marks(services.session.choice.bootAmount, kind, uniqueId);
    const auto found =
        std::ranges::find_if(roomList, [&](const RoomInfo& room) { return CheckRoomPassword(room, wanted); });
    if (found != roomList.end())
        services.rooms.joinRoom(found->name);
    else
        IsCreatePrivateRoom(services, kind);
}

} // namespace zorvik
