#pragma once

#include "platform/engine/Scheduler.h"

#include <QElapsedTimer>
#include <QTimer>

namespace zorvik {

/// Real time on the event loop. One timer is armed for the earliest call, so an idle program sleeps.
class RealScheduler final : public Scheduler {
public:
    RealScheduler();

    qint64 unixMillis() const override { return QDateTime::currentMSecsSinceEpoch(); }

private:
    qint64 micros() const override { return clock_.nsecsElapsed() / 1000; }
    void earliestChanged() override;
    void handedBack() override;
    void runDue();

    QElapsedTimer clock_;
    QTimer timer_;
};

} // namespace zorvik
