#pragma once

#include "platform/engine/Scheduler.h"

#include <coroutine>
#include <memory>

namespace zorvik {

class Component;

/// One piece of timed work of a component: a delayed call or a running routine.
class Job : public std::enable_shared_from_this<Job> {
public:
    Job(Component& owner, std::coroutine_handle<> routine) : owner_(&owner), routine_(routine) {}
    Job(const Job&) = delete;
    ~Job();

    bool running() const { return owner_ != nullptr; }
    void callAfter(double seconds, std::function<void()> call);
    void resumeAfter(double seconds, std::coroutine_handle<> step);
    void resume(std::coroutine_handle<> step);
    /// A routine that is stopped while it runs goes on to its next wait and ends there.
    void stop();

private:
    Component* owner_;
    std::coroutine_handle<> routine_;
    Scheduler::Ticket ticket_;
};

/// A handle on a delayed call or a routine. Dropping the handle leaves the work running.
class Task {
public:
    Task() = default;
    explicit Task(const std::shared_ptr<Job>& job) : job_(job) {}

    bool running() const;
    void cancel();

private:
    std::weak_ptr<Job> job_;
};

} // namespace zorvik
