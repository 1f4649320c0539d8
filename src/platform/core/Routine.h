#pragma once
// Step-by-step routines as C++20 coroutines. A routine awaits one of:
//   co_await wait(s);          // s seconds of scaled time (frozen while time scale is 0)
//   co_await waitRealtime(s);  // s seconds of real time
//   co_await nextFrame();      // resumes in the next frame
//   co_await endOfFrame();     // resumes at the end of this frame, after rendering
//   co_await until(pred);      // resumes in the first frame where pred() is true
//   co_await otherRoutine();   // runs the other routine to its end
#include <coroutine>
#include <functional>
#include <utility>

namespace velkrin {

enum class WaitKind { None, Scaled, Realtime, NextFrame, EndOfFrame, Until };

/// What a routine waits for: a time, frames, the end of a frame, a predicate or a child
/// routine.
struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;             // Scaled, Realtime: duration as asked
    double due = -1;                // set by the runner when the wait begins
    std::function<bool()> predicate;  // Until
};

/// A coroutine the engine runs over frames, awaiting time, frames, a predicate or another
/// routine.
class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        std::coroutine_handle<promise_type> child;  // a routine this one is awaiting, owned

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type() {
            if (child) child.destroy();
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another routine runs it as a child.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

/// The awaitable that records what a suspended routine waits for.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait(double seconds) { return {{WaitKind::Scaled, seconds, -1, {}}}; }
inline WaitAwaiter waitRealtime(double seconds) {
    return {{WaitKind::Realtime, seconds, -1, {}}};
}
inline WaitAwaiter nextFrame() { return {{WaitKind::NextFrame, 0, -1, {}}}; }
inline WaitAwaiter endOfFrame() { return {{WaitKind::EndOfFrame, 0, -1, {}}}; }
inline WaitAwaiter until(std::function<bool()> predicate) {
    return {{WaitKind::Until, 0, -1, std::move(predicate)}};
}

}  // namespace velkrin
