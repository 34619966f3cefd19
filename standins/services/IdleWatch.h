#pragma once

#include "platform/engine/Component.h"

namespace zorvik::standin {

class SmsInbox;

/// Tells when no app needs the services any more. Every running app holds a link to the SMS inbox.
class IdleWatch final : public Component {
public:
    static constexpr double firstAppSeconds = 60;
    /// Long enough for a closing app's last requests, and for one that is being restarted.
    static constexpr double graceSeconds = 5;

    IdleWatch(Scheduler& scheduler, SmsInbox& inbox, std::function<void()> onIdle);

    /// Starts the wait afresh: an app that has just found the services running is about to open its link.
    void postpone();

private:
    SmsInbox& inbox_;
    std::function<void()> onIdle_;
    double waitSeconds_ = firstAppSeconds;
};

} // namespace zorvik::standin
