#pragma once

// Timed routines and detached tasks: C++20 coroutines resumed by the frame loop.
//
//     Routine Popup::Pop() {
//         co_await Seconds(0.25f);        // scaled game time
//         auto ready = WaitUntil([&] { return done; });  // a condition is built first, then awaited
//         co_await ready;
//         co_await other.Fade();          // runs another routine to its end
//     }
//
// A component starts one with `StartRoutine` (it ends when the component stops being active and enabled) or
// `Detach` (it ends only when the component is destroyed or its token is cancelled). An exception ends only the
// routine that threw it, and its outer routines, and is logged.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zirra {

class Component;

// A flag shared between whoever may cancel and the tasks that watch it.
class CancelToken {
public:
    CancelToken() = default;
    bool cancelled() const { return flag_ && *flag_; }
    bool canBeCancelled() const { return flag_ != nullptr; }

private:
    friend class CancelSource;
    explicit CancelToken(std::shared_ptr<bool> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<bool> flag_;
};

class CancelSource {
public:
    CancelToken token() const { return CancelToken(flag_); }
    void Cancel() { *flag_ = true; }
    bool cancelled() const { return *flag_; }

private:
    std::shared_ptr<bool> flag_ = std::make_shared<bool>(false);
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const { return bool(handle_); }

    // Awaiting a routine runs it to its end before the awaiting one goes on.
    struct Awaiter {
        Handle child;
        bool await_ready() { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) {
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() {}
    };
    Awaiter operator co_await() const& { return {handle_}; }

private:
    friend class RoutineRunner;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

// --- What a routine can wait for ---

enum class WaitKind { Frame, ScaledTime, RealTime, Condition, EndOfFrame };

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const {}
};

// The next frame.
inline WaitAwaiter NextFrame() {
    return {WaitKind::Frame};
}
// This many seconds of scaled game time.
inline WaitAwaiter Seconds(double seconds) {
    return {WaitKind::ScaledTime, seconds};
}
// This many seconds of unscaled time.
inline WaitAwaiter RealSeconds(double seconds) {
    return {WaitKind::RealTime, seconds};
}
// A condition, checked once a frame from the next frame on. Build it first and await it by name: g++ 12 destroys
// a lambda made inside a co_await expression twice, so awaiting a condition made in place does not compile.
struct ConditionWait : WaitAwaiter {
    ConditionWait& operator co_await() & { return *this; }
    void operator co_await() && = delete;
};
inline ConditionWait WaitUntil(std::function<bool()> condition) {
    return {{WaitKind::Condition, 0, std::move(condition)}};
}
inline ConditionWait WaitWhile(std::function<bool()> condition) {
    return {{WaitKind::Condition, 0, [c = std::move(condition)] { return !c(); }}};
}
// After this frame's late updates and layout.
inline WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame};
}

// Keeps the running routines of one world and resumes them when what they wait for has come.
class RoutineRunner {
public:
    RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // `owner` may be null: the routine then lives until it ends, is stopped or the runner goes.
    RoutineHandle Start(Routine routine, Component* owner, bool endsWhenDisabled, CancelToken token = {});
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    // Stops the routines of `owner`: all of them, or only those that end when it is disabled.
    void StopOwnedBy(const Component* owner, bool onlyThoseEndingWhenDisabled);
    void StopAll();

    // Resumes every routine whose wait is over. `scaledTime` and `realTime` are the clocks' readings in seconds.
    void Tick(double scaledTime, double realTime, uint64_t frame);
    void TickEndOfFrame(uint64_t frame);
    size_t alive() const;
    // The soonest time, in unscaled seconds from now, at which a routine wants to run; 0 when one waits for a frame
    // or a condition, a large value when none waits at all.
    double NextWake(double scaledTime, double realTime, double timeScale) const;

    struct Job;  // one running routine with what it waits for

private:
    friend struct WaitAwaiter;
    friend struct Routine::promise_type;
    friend struct Routine::FinalAwaiter;

    void Resume(Job& job);
    void Sweep();

    std::vector<std::unique_ptr<Job>> jobs_;
    uint64_t nextId_ = 1;
    double scaledTime_ = 0, realTime_ = 0;
    uint64_t frame_ = 0;
    bool ticking_ = false;
};

}  // namespace zirra
