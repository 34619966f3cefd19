#pragma once

#include "platform/engine/Component.h"

#include <QDateTime>

namespace zorvik {

struct AppSettings;

/// Dates as the social network writes them, and the heartbeat that keeps the user "Online".
class DeviceController : public Component {
    Q_OBJECT
public:
    DeviceController(Scheduler& scheduler, const AppSettings& settings);

    QString GetSystemDate() const;
    static QDateTime UnixTimeStampToDateTime(qint64 millis) { return QDateTime::fromMSecsSinceEpoch(millis); }
    static QDateTime FromUnixTime(qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds); }
    static QDateTime ToDateTime(qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC); }

    /// Raises `activityDue` now and then at every interval; starting it again restarts it.
    void OnStartOnlineChecker();
    void StopOnlineChecker() { stopAll(); }
    /// Between screens: whatever drew the last one may now be let go.
    void UnloadAssets() { emit unloadAssetsDue(); }

signals:
    /// The window is to drop the components and pictures that no screen uses, and collect its garbage.
    void unloadAssetsDue();
    /// The user is to be marked active.
    void activityDue();

private:
    Routine heartbeat();

    const AppSettings& settings_;
};

} // namespace zorvik
