#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace Engine {

class Component;

namespace detail {

// The scheduler's record of one started sequence (its outermost coroutine and the innermost one
// that is waiting).
struct SequenceTask {
    enum class WaitKind { None, Seconds, Frame };

    uint64_t id = 0;
    Component* owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    WaitKind waitKind = WaitKind::None;
    double resumeAt = 0;
    uint64_t suspendedFrame = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

void SuspendForSeconds(SequenceTask* task, std::coroutine_handle<> leaf, float seconds);
void SuspendForFrame(SequenceTask* task, std::coroutine_handle<> leaf);
void ReportSequenceException(SequenceTask* task);

}  // namespace detail

// A timed sequence: a C++20 coroutine returning Sequence, started by a component
// (Component::StartSequence) and resumed by the frame loop once per frame:
//
//     Engine::Sequence Blink() {
//         co_await Engine::WaitForSeconds(0.5f);   // game time; resumes at the first frame after
//         co_await Engine::NextFrame();            // exactly one frame
//         co_await OtherSequence();                // runs the nested sequence to its end
//     }
//
// Starting one runs it at once up to its first wait. It ends with its owner's destruction or
// deactivation. An exception escaping it is logged and ends it.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(CoroutineHandle finishing) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::SequenceTask* task = nullptr;
        std::coroutine_handle<> continuation;
        bool failed = false;

        Sequence get_return_object() { return Sequence(CoroutineHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();
    };

    // Awaiting a sequence inside another starts it at once and resumes the outer one when it ends.
    struct NestedAwaiter {
        CoroutineHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(CoroutineHandle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool Valid() const { return static_cast<bool>(handle); }
    NestedAwaiter operator co_await() && noexcept { return {handle}; }

    // Hands the coroutine over (to the scheduler).
    CoroutineHandle Release() { return std::exchange(handle, nullptr); }

private:
    explicit Sequence(CoroutineHandle handle) : handle(handle) {}
    CoroutineHandle handle;
};

// Waits for seconds of game time; resumes at the first frame whose time has reached the end
// (never in the frame of the wait itself).
struct WaitForSeconds {
    float seconds = 0;
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::CoroutineHandle waiting) const {
        detail::SuspendForSeconds(waiting.promise().task, waiting, seconds);
    }
    void await_resume() const noexcept {}
};

// Waits for exactly one frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::CoroutineHandle waiting) const {
        detail::SuspendForFrame(waiting.promise().task, waiting);
    }
    void await_resume() const noexcept {}
};

// Identifies a started sequence; empty when nothing was started.
struct SequenceHandle {
    uint64_t id = 0;
    bool Empty() const { return id == 0; }
    bool operator==(const SequenceHandle&) const = default;
};

}  // namespace Engine
