/*
 * Calls onIdle_ once the inbox has had no devices for a whole wait, which starts afresh whenever
 * their number changes or postpone is called.
 */
#include "standins/services/IdleWatch.h"

#include "standins/backend/SmsInbox.h"

namespace zorvik::standin {

IdleWatch::IdleWatch(Scheduler& scheduler, SmsInbox& inbox, std::function<void()> onIdle)
    : Component(scheduler), inbox_(inbox), onIdle_(std::move(onIdle)) {
    connect(&inbox, &SmsInbox::deviceCountChanged, this, [this] {
        // The first change shortens the wait from 60 seconds to 5 for good.
        waitSeconds_ = graceSeconds;
        postpone();
    });
    postpone();
}

void IdleWatch::postpone() {
    stopAll();
    if (inbox_.deviceCount() == 0)
        after(waitSeconds_, onIdle_);
}

} // namespace zorvik::standin
