/*
 * Polls in rounds: each one gets the server's time, then the watched user's last mark, and stores
 * both before it runs the update action. Online state and text are worked out from the difference
 * of these two times, so the local clock plays no part. watch_ drops answers that arrive after a
 * stop or a change of user.
 */
#include "social/store/OnlineStatusController.h"

#include "social/store/PresenceStore.h"

namespace zorvik {

namespace {

// A user writes their own mark; one before 1970 is nonsense, and could overflow the difference.
std::optional<qint64> millisIn(const CallbackGetServerTimestamp& answer) {
    bool ok = false;
    const qint64 millis = answer.Data.toLongLong(&ok);
    // Text such as "abc" or "-5" gives nothing, and the round ends without an update.
    return ok && millis >= 0 ? std::optional(millis) : std::nullopt;
}

} // namespace

void OnlineStatusController::SetUser(const QString& userID) {
    watch_.next();
    UserID = userID;
}

void OnlineStatusController::StartCheck() {
    stop();
    start(poll());
}

void OnlineStatusController::stop() {
    stopAll();
    watch_.next();
}

Routine OnlineStatusController::poll() {
    for (;;) {
        presence_.GetServerTimestamp(watch_.wrap([this](const CallbackGetServerTimestamp& answer) {
            if (const auto serverTime = millisIn(answer))
                readActivity(*serverTime);
        }));
        // An interval of zero or less polls once per frame.
        co_await (UpdateInterval > 0 ? seconds(UpdateInterval) : nextFrame());
    }
}

void OnlineStatusController::readActivity(qint64 serverTime) {
    presence_.GetUserLastActivity(UserID,
                                  watch_.wrap([this, serverTime](const CallbackGetUserActivity& answer) {
                                      const auto lastActivity = millisIn(answer);
                                      // Returns before the stop below, so even with CheckOnce the
                                      // polling goes on until a mark can be read.
                                      if (!lastActivity)
                                          return;
                                      ServerTime = serverTime;
                                      UserLastActivity = *lastActivity;
                                      // Stops before the action runs, so that an action which
                                      // calls StartCheck is not undone.
                                      if (CheckOnce)
                                          stop();
                                      if (UpdateAction)
                                          UpdateAction();
                                  }));
}

bool OnlineStatusController::IsOnline() const {
    // With a limit of 2 minutes, 119,999 ms is online and 120,000 ms is not.
    return PassedMilisecondsFromLastActivity() < settings_.ValidOnlineTimeMinute * 60'000LL;
}

QString OnlineStatusController::GetStringLastActivity() const {
    static constexpr std::pair<qint64, const char*> units[] = {
        {86'400'000, "days"}, {3'600'000, "hours"}, {60'000, "minutes"}, {1000, "seconds"}};
    if (IsOnline())
        return "Online";
    for (const auto& [millis, name] : units) {
        // The largest unit that fits at least once wins: 9,000,000 ms is 0 days but 2 hours, and
        // the rest is dropped.
        if (const qint64 count = PassedMilisecondsFromLastActivity() / millis; count > 0)
            return QString("Active %1 %2 ago").arg(count).arg(name);
    }
    return {};
}

} // namespace zorvik
