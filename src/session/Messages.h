#pragma once

#include <QString>

namespace zorvik {

class Device;
class Log;
class Scheduler;

/// Short messages: toasts for the player, timestamped lines for the developer.
class Messages {
public:
    Messages(Scheduler& scheduler, Device& device, Log& log);

    bool debug = true;

    /// A toast; an empty text shows nothing.
    void ShowErrorMessage(const QString& text);
    /// Never give it a secret, a bank or document number, or a picture's text.
    void CustomDebugLog(const QString& text);
    void debugWarning(const QString& text);

private:
    Scheduler& scheduler_;
    Device& device_;
    Log& log_;
};

} // namespace zorvik
