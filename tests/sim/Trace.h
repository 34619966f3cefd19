#pragma once

#include "platform/engine/Scheduler.h"

#include <QStringList>

namespace zorvik::sim {

/// What has lately happened at a simulated table, and what went wrong.
class Trace {
public:
    explicit Trace(const Scheduler& scheduler) : scheduler_(scheduler) {}

    void note(const QString& event) {
        if (!violations.isEmpty())
            return;
        if (recent.size() == kept)
            recent.removeFirst();
        recent.append(QString::number(scheduler_.now(), 'f', 3) + ' ' + event);
    }
    /// The trace ends at the first violation.
    void require(bool holds, const QString& violation) {
        if (holds)
            return;
        note("VIOLATION");
        violations.append(violation);
    }

    double now() const { return scheduler_.now(); }

    QStringList recent;
    QStringList violations;

private:
    static constexpr int kept = 400;

    const Scheduler& scheduler_;
};

} // namespace zorvik::sim
