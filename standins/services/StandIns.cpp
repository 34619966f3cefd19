/*
 * Builds the backend, the rooms and the cloud over one database and one password hasher, and
 * routes requests among them. An HTTP request goes to the cloud if the cloud serves it, else to
 * the backend; the sockets find their service by path in links.
 */
#include "standins/services/StandIns.h"

#include "platform/engine/Format.h"

namespace zorvik::standin {

namespace {

int headCount(const RoomService& rooms, const QString& family, Paise boot) {
    const QString bootText = general(inRupees(boot));
    int heads = 0;
    for (const RoomInfo& room : rooms.rooms()) {
        // For "Public" and a boot text of "5" the room must carry the pair "m" and "Standard5"; a
        // private room is matched by its own name and the boot.
        const RoomProperties::value_type mark =
            family == "Private" ? std::pair("pc", room.name + ";" + bootText)
                                : std::pair("m", (family == "Public" ? "Standard" : "Free") + bootText);
        if (std::ranges::count(room.properties, mark) > 0)
            heads += room.playerCount;
    }
    return heads;
}

} // namespace

// Members are built in the order the header declares them, so database and hashing must stay ahead
// of backend and cloud.
StandIns::StandIns(Scheduler& scheduler, Random& random, const QString& dataDir)
    : database(dataDir.isEmpty() ? ":memory:" : dataDir + "/services.sqlite"), hashing(scheduler),
      backend(scheduler, random, database, hashing), rooms(scheduler),
      cloud(scheduler, database, dataDir.isEmpty() ? "" : dataDir + "/media", hashing,
            std::bind_front(&Backend::verifies, &backend)) {
    links["/device"] = &backend.inbox();
    links["/rooms"] = &rooms;
    links["/cloud"] = &cloud;
    backend.countHeadsWith(std::bind_front(headCount, std::cref(rooms)));
}

HttpResponse StandIns::handle(const HttpRequest& request) {
    return CloudService::serves(request) ? cloud.handle(request) : backend.handle(request);
}

void StandIns::handle(const HttpRequest& request, Reply reply) {
    if (CloudService::serves(request))
        return reply(cloud.handle(request));
    backend.handle(request, std::move(reply));
}

} // namespace zorvik::standin
