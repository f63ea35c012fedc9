#pragma once
/// Routines: work spread over frames, written as C++20 coroutines returning `Routine`.
///
///   Routine Blink(float seconds) { for (;;) { Toggle(); co_await Wait(seconds); } }
///   StartRoutine(Blink(0.5f));
///
/// The first step runs inside StartRoutine. `co_await Wait(s)` resumes once s seconds of scaled
/// game time have passed, and never earlier than the next frame (a 0 wait is "next frame");
/// `co_await NextFrame()`; `co_await WaitRealtime(s)`; `co_await WaitUntil(pred)`;
/// `co_await Sub()` runs another routine to its end. A routine ends, unfinished, when its
/// component's object is deactivated or destroyed. Take arguments by value: references and
/// lambda captures dangle after the first suspension.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

class Component;
struct RoutineEntry;

class Routine {
  public:
    struct promise_type {
        std::exception_ptr error;
        RoutineEntry* entry = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    /// Hands the frame over (to the scheduler).
    Handle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

    // co_await on a Routine runs it as a sub-routine of the same owner, to its end.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> caller);
    void await_resume() const noexcept {}

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// The state of a started routine: whether it is still running.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // co_await a handle: wait until that routine ends.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<> caller) const;
    void await_resume() const noexcept {}

  private:
    friend class RoutineScheduler;
    friend class Routine;
    std::shared_ptr<RoutineEntry> entry_;
};

struct WaitAwaiter {
    int64_t ticks;  // microseconds
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

struct WaitUntilAwaiter {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}
};

/// Resumes after `seconds` of scaled game time, never earlier than the next frame.
WaitAwaiter Wait(double seconds);
/// Resumes after `seconds` of real time (unaffected by the time scale).
WaitAwaiter WaitRealtime(double seconds);
/// Resumes on the next frame.
WaitAwaiter NextFrame();
/// Resumes on the first frame where `condition` holds (checked once per frame).
WaitUntilAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace platform
