/*
 * Passes control between nested coroutines and keeps the scheduler's task record in step with
 * them. Awaiting a sequence makes the child the task's leaf, and its end makes the parent the leaf
 * again, so a resume goes straight to the innermost waiting coroutine. The wait functions only
 * record when to go on; the scheduler does the resuming.
 */
#include "Engine/Core/Sequence.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"

#include <exception>

namespace Engine {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        // The frame already held is destroyed first, since overwriting the handle would leak it.
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, nullptr);
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle) handle.destroy();
}

void Sequence::promise_type::unhandled_exception() {
    failed = true;
    // This runs while the exception is still being handled, which the bare rethrow in
    // ReportSequenceException needs.
    detail::ReportSequenceException(task);
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(CoroutineHandle finishing) noexcept {
    promise_type& promise = finishing.promise();
    detail::SequenceTask* task = promise.task;
    // A failed child does not continue its parent. The no-op handle returns control to whoever
    // resumed the task.
    if (promise.failed) return std::noop_coroutine();
    // Stopped from inside: the awaiting sequence does not go on; the scheduler frees the frames.
    if (task && task->stopped) return std::noop_coroutine();
    if (promise.continuation) {
        // The leaf moves before the transfer, so a later wait or resume refers to the parent and
        // not to the ended child.
        if (task) task->leaf = promise.continuation;
        return promise.continuation;
    }
    if (task) task->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::NestedAwaiter::await_suspend(CoroutineHandle parent) noexcept {
    // A sequence that stopped itself starts nothing more; the scheduler frees it on return.
    if (parent.promise().task && parent.promise().task->stopped) return std::noop_coroutine();
    promise_type& childPromise = child.promise();
    // The child shares its parent's task, so waits at any depth update the same record.
    childPromise.task = parent.promise().task;
    childPromise.continuation = parent;
    if (childPromise.task) childPromise.task->leaf = child;
    return child;
}

namespace detail {

void SuspendForSeconds(SequenceTask* task, std::coroutine_handle<> leaf, float seconds) {
    if (!task) return;
    const World& world = World::Current();
    task->leaf = leaf;
    task->waitKind = SequenceTask::WaitKind::Seconds;
    // The sum is kept as a double: a 0.5 second wait begun at time 10 gives 10.5.
    task->resumeAt = world.Time() + static_cast<double>(seconds);
    task->suspendedFrame = world.FrameCount();
}

void SuspendForFrame(SequenceTask* task, std::coroutine_handle<> leaf) {
    if (!task) return;
    task->leaf = leaf;
    task->waitKind = SequenceTask::WaitKind::Frame;
    task->suspendedFrame = World::Current().FrameCount();
}

void ReportSequenceException(SequenceTask* task) {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string owner = "a component";
    if (task && task->owner && !task->owner->TypeName().empty()) owner = std::string(task->owner->TypeName());
    Log::Error("A timed sequence of {0} ended with an exception: {1}", owner, what);
    // Marking the whole task stopped makes the scheduler free the frames once the resume returns.
    if (task) task->stopped = true;
}

}  // namespace detail
}  // namespace Engine
