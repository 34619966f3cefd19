#pragma once

#include "standins/backend/Backend.h"
#include "standins/cloud/CloudService.h"
#include "standins/common/Database.h"
#include "standins/common/PasswordHashing.h"
#include "standins/rooms/RoomService.h"

#include <map>

namespace zorvik::standin {

/// The stand-ins wired to each other, without sockets. The program serves them; tests call them directly.
class StandIns : public HttpService {
public:
    /// With no data folder, nothing is kept. Throws std::runtime_error when the data can't be opened.
    StandIns(Scheduler& scheduler, Random& random, const QString& dataDir = {});

    /// Hands the request to the stand-in that serves its path.
    HttpResponse handle(const HttpRequest& request) override;
    void handle(const HttpRequest& request, Reply reply) override;

    Database database;
    /// The backend's and the cloud's.
    PasswordHashing hashing;
    Backend backend;
    RoomService rooms;
    CloudService cloud;
    /// The service behind each socket path.
    std::map<QString, LinkService*> links;
};

} // namespace zorvik::standin
