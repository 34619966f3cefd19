#pragma once

#include "standins/backend/Switches.h"
#include "standins/common/Database.h"

#include <QString>

namespace zorvik {
class Random;
class Scheduler;
} // namespace zorvik

namespace zorvik::standin {

/// What every area of the backend works with.
struct Context {
    static constexpr qint64 day = 24 * 60 * 60;

    Context(Scheduler& scheduler, Random& random, Database& db);

    /// Unix seconds.
    qint64 now() const;
    /// An unguessable text of hex digits.
    QString token(int length = 32);

    Scheduler& scheduler;
    Random& random;
    Database& db;
    Switches switches;
    QString address; // how the current request reached this backend; ends in "/"
};

} // namespace zorvik::standin
