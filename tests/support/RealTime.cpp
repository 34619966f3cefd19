/*
 * Lets a test wait in real time while Qt's event loop keeps running.
 */
#include "tests/support/RealTime.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace zorvik::test {

bool waitUntil(const std::function<bool()>& done, double seconds) {
    const QDeadlineTimer deadline(qint64(seconds * 1000));
    QTimer wakeUp;
    // Wakes the loop every 10 ms, since WaitForMoreEvents would otherwise sleep past the deadline
    // when nothing happens.
    wakeUp.start(10);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents alone can leave objects waiting after deleteLater.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void waitFor(double seconds) {
    waitUntil([] { return false; }, seconds);
}

} // namespace zorvik::test
