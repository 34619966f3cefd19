/*
 * A delayed call and a coroutine's next step both wait as one ticket on the owner's scheduler, and
 * a null `owner_` marks the job as ended.
 */
#include "platform/engine/Task.h"

#include "platform/engine/Component.h"

namespace zorvik {

Job::~Job() {
    if (routine_)
        routine_.destroy();
}

void Job::callAfter(double seconds, std::function<void()> call) {
    ticket_ = owner_->scheduler().schedule(seconds, [this, call = std::move(call)] {
        // Ends the job before the call runs, so `running` is already false inside it.
        stop();
        call();
    });
}

void Job::resumeAfter(double seconds, std::coroutine_handle<> step) {
    if (running())
        ticket_ = owner_->scheduler().schedule(seconds, [this, step] { resume(step); });
}

void Job::resume(std::coroutine_handle<> step) {
    // The step may stop this job or destroy its owner; the frame must outlive the step.
    const auto self = shared_from_this();
    step.resume();
    if (routine_.done())
        stop();
}

void Job::stop() {
    if (!running())
        return;
    // The owner's list may hold the last reference; without this one, erasing there could destroy
    // the job before its ticket is cancelled.
    const auto self = shared_from_this();
    Component* owner = std::exchange(owner_, nullptr);
    std::erase(owner->jobs_, self);
    owner->scheduler().cancel(ticket_);
}

bool Task::running() const {
    const auto job = job_.lock();
    return job && job->running();
}

void Task::cancel() {
    if (const auto job = job_.lock())
        job->stop();
}

} // namespace zorvik
