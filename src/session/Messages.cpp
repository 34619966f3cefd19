/*
 * Passes texts for the player to the device as toasts, and texts for the developer to the log
 * while `debug` is set.
 */
#include "session/Messages.h"

#include "platform/device/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scheduler.h"

namespace zorvik {

Messages::Messages(Scheduler& scheduler, Device& device, Log& log)
    : scheduler_(scheduler), device_(device), log_(log) {}

void Messages::ShowErrorMessage(const QString& text) {
    if (!text.isEmpty())
        device_.showToast(text);
}

void Messages::CustomDebugLog(const QString& text) {
    if (debug)
        log_.info(scheduler_.wallClock().time().toString("HH:mm:ss.zzz") + " => " + text);
}

// The text goes out without the time that `CustomDebugLog` puts before it.
void Messages::debugWarning(const QString& text) {
    if (debug)
        log_.warning(text);
}

} // namespace zorvik
