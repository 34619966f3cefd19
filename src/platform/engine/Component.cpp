/*
 * Every routine and delayed call becomes a Job held in jobs_, and the returned Task is made from
 * that same Job.
 */
#include "platform/engine/Component.h"

namespace zorvik {

Component::Component(Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler) {}

Component::~Component() {
    stopAll();
}

Task Component::start(Routine routine) {
    const Routine::Handle handle = routine.release();
    // A copy, not a reference: the routine may start others while it resumes, and a growing jobs_
    // moves its elements.
    const auto job = jobs_.emplace_back(std::make_shared<Job>(*this, handle));
    handle.promise().job = job.get();
    job->resume(handle);
    return Task(job);
}

Task Component::after(double seconds, std::function<void()> call) {
    const auto job = jobs_.emplace_back(std::make_shared<Job>(*this, nullptr));
    job->callAfter(seconds, std::move(call));
    return Task(job);
}

void Component::stopAll() {
    while (!jobs_.empty())
        jobs_.back()->stop();
}

} // namespace zorvik
