/*
 * Gives the backend its shared clock, random source and database, and creates the schema in the
 * constructor, before any other code can query through this object.
 */
#include "standins/backend/Context.h"

#include "platform/engine/Random.h"
#include "platform/engine/Scheduler.h"
#include "standins/backend/Schema.h"

#include <sodium.h>

namespace zorvik::standin {

Context::Context(Scheduler& scheduler, Random& random, Database& db)
    : scheduler(scheduler), random(random), db(db) {
    // A repeated sodium_init returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    createSchema(db);
}

qint64 Context::now() const {
    return scheduler.unixMillis() / 1000;
}

QString Context::token(int length) {
    return random.text(length, u"0123456789abcdef");
}

} // namespace zorvik::standin
