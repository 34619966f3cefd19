#pragma once

#include "platform/engine/Routine.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace zorvik {

/// An object that owns its routines, delayed calls and pending callbacks: none of them runs once it is gone.
/// Derive from it, or hold one as a member to get a group of tasks that can be stopped together.
class Component : public QObject {
    Q_OBJECT

public:
    explicit Component(Scheduler& scheduler, QObject* parent = nullptr);
    ~Component() override;

    Scheduler& scheduler() const { return scheduler_; }

    /// Runs the routine up to its first wait before returning.
    Task start(Routine routine);
    Task after(double seconds, std::function<void()> call);
    /// Cancels every routine and delayed call. Guarded callbacks stay valid.
    void stopAll();

    /// Wraps a callback that may be called after this component is gone, in which case it does nothing.
    template <class Callback>
    auto guard(Callback callback) {
        return
            [ alive = QPointer<QObject>(this), callback = std::move(callback) ]<class... Arguments>(
                Arguments && ... arguments) mutable -> void requires std::invocable<Callback&, Arguments...> {
            if (alive)
                callback(std::forward<Arguments>(arguments)...);
        };
    }

private:
    friend class Job;

    Scheduler& scheduler_;
    std::vector<std::shared_ptr<Job>> jobs_;
};

} // namespace zorvik
