#include "standins/services/StandIns.h"

namespace zorvik::standin {

StandIns::StandIns(Scheduler& scheduler, Random& random, const QString& dataDir)
    : database(dataDir.isEmpty() ? ":memory:" : dataDir + "/services.sqlite"),
      backend(scheduler, random, database) {
    links["/device"] = &backend.inbox();
}

HttpResponse StandIns::handle(const HttpRequest& request) {
    return backend.handle(request);
}

} // namespace zorvik::standin
