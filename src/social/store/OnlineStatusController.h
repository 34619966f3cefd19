#pragma once

#include "platform/engine/Component.h"
#include "social/model/Epoch.h"

namespace zorvik {

class PresenceStore;
struct AppSettings;

/// Polls one user's presence. Read it from the update action; before the first update it knows nothing.
class OnlineStatusController : public Component {
public:
    OnlineStatusController(Scheduler& scheduler, PresenceStore& presence, const AppSettings& settings)
        : Component(scheduler), presence_(presence), settings_(settings) {}

    double UpdateInterval = 30; ///< Seconds.
    bool CheckOnce = false;

    /// Answers about the user before are dropped.
    void SetUser(const QString& userID);
    void SetUpdateAction(std::function<void()> action) { UpdateAction = std::move(action); }
    /// Replaces the poll that is running.
    void StartCheck();
    void stop();

    bool IsOnline() const;
    qint64 PassedMilisecondsFromLastActivity() const { return ServerTime - UserLastActivity; }
    QString GetStringLastActivity() const;

private:
    Routine poll();
    void readActivity(qint64 serverTime);

    PresenceStore& presence_;
    const AppSettings& settings_;
    std::function<void()> UpdateAction;
    QString UserID;
    qint64 ServerTime = 0;
    qint64 UserLastActivity = 0;
    Epoch watch_;
};

} // namespace zorvik
