#pragma once

#include "platform/engine/Task.h"

#include <optional>
#include <utility>

namespace zorvik {

/// A coroutine run by `Component::start`. It can wait for time (`co_await seconds(1)`), for another routine
/// (`co_await Deal()`) or for an `Answer`. Take parameters by value and write routines as member functions: a
/// reference or a lambda's captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle done) noexcept;
    };

    struct promise_type {
        Job* job = nullptr;
        std::coroutine_handle<> caller;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : handle_(other.release()) {}
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) {
        handle_.promise() = {caller.promise().job, caller};
        if (!caller.promise().job->running())
            return std::noop_coroutine();
        return handle_;
    }
    void await_resume() const {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

inline std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle done) noexcept {
    const promise_type& promise = done.promise();
    if (promise.caller && promise.job->running())
        return promise.caller;
    return std::noop_coroutine();
}

struct Delay : std::suspend_always {
    double seconds;
    void await_suspend(Routine::Handle step) const { step.promise().job->resumeAfter(seconds, step); }
};

inline Delay seconds(double count) {
    return {{}, count};
}

inline Delay nextFrame() {
    return seconds(1.0 / 60);
}

/// Lets a routine wait for a callback; only the first call counts.
///
///     Answer<HttpResponse> answer;
///     http.send(request, answer.callback());
///     const HttpResponse response = co_await answer;
template <class T>
class Answer {
public:
    std::function<void(T)> callback() const {
        return [state = state_](T value) {
            if (state->value)
                return;
            state->value = std::move(value);
            if (const auto job = state->job.lock(); job && job->running())
                job->resume(state->step);
        };
    }

    bool await_ready() const { return state_->value.has_value(); }
    void await_suspend(Routine::Handle step) const {
        state_->job = step.promise().job->weak_from_this();
        state_->step = step;
    }
    T await_resume() const { return *state_->value; }

private:
    struct State {
        std::optional<T> value;
        std::weak_ptr<Job> job;
        std::coroutine_handle<> step;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace zorvik
