/*
 * Writes the current date in the configured format and runs the loop that signals user activity at
 * a fixed interval.
 */
#include "shell/DeviceController.h"

#include "shell/AppSettings.h"

namespace zorvik {

DeviceController::DeviceController(Scheduler& scheduler, const AppSettings& settings)
    : Component(scheduler), settings_(settings) {}

QString DeviceController::GetSystemDate() const {
    return scheduler().wallClock().toString(settings_.SystemDateFormat);
}

void DeviceController::OnStartOnlineChecker() {
    // Ends the earlier loop first; two would double the signals.
    stopAll();
    start(heartbeat());
}

Routine DeviceController::heartbeat() {
    while (true) {
        emit activityDue();
        co_await seconds(settings_.UpdateActivityInterval);
    }
}

} // namespace zorvik
