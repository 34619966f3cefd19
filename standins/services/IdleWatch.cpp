#include "standins/services/IdleWatch.h"

#include "standins/backend/SmsInbox.h"

namespace zorvik::standin {

IdleWatch::IdleWatch(Scheduler& scheduler, SmsInbox& inbox, std::function<void()> onIdle)
    : Component(scheduler) {
    after(firstAppSeconds, onIdle);
    connect(&inbox, &SmsInbox::deviceCountChanged, this, [this, &inbox, onIdle] {
        stopAll();
        if (inbox.deviceCount() == 0)
            after(graceSeconds, onIdle);
    });
}

} // namespace zorvik::standin
