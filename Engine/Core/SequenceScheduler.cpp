/*
 * Owns the task records and coroutine frames of started sequences and drives them through their
 * waits. Start runs a sequence to its first wait, and RunFrame later resumes those that are due.
 * Both go through Resume, which frees a task that has finished or been stopped meanwhile. A freed
 * task stays in the list with a null root until Compact removes it, so indexes and references held
 * further up the call stack stay valid.
 */
#include "Engine/Core/SequenceScheduler.h"

#include <algorithm>

namespace Engine {
namespace {

// Game time is a sum of float frame times; a wait that ends exactly on a frame must not slip
// to the next one through rounding.
constexpr double TimeTolerance = 1e-7;

}  // namespace

SequenceScheduler::~SequenceScheduler() { Clear(); }

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence) {
    auto coroutine = sequence.Release();
    if (!coroutine) return {};
    // The record is allocated on its own because the promise and running calls keep its address
    // while the vector may grow.
    auto task = std::make_unique<detail::SequenceTask>();
    task->id = nextId++;
    task->owner = &owner;
    task->root = coroutine;
    task->leaf = coroutine;
    coroutine.promise().task = task.get();
    detail::SequenceTask& started = *task;
    tasks.push_back(std::move(task));
    const SequenceHandle handle{started.id};
    // The sequence may end within this call; the handle is still returned, and IsRunning then
    // answers false.
    Resume(started);
    return handle;
}

void SequenceScheduler::Resume(detail::SequenceTask& task) {
    task.running = true;
    // Cleared before resuming, so only a wait made during this run can make the task due again.
    task.waitKind = detail::SequenceTask::WaitKind::None;
    ++runDepth;
    task.leaf.resume();
    --runDepth;
    task.running = false;
    if (task.finished || task.stopped) Finish(task);
}

void SequenceScheduler::Finish(detail::SequenceTask& task) {
    task.stopped = true;
    // The root is cleared before the frame is destroyed, so a Stop reached from a destructor in
    // that frame finds nothing left to destroy.
    if (auto root = std::exchange(task.root, nullptr)) {
        task.leaf = nullptr;
        // Destroying the outermost frame destroys the nested ones it awaits.
        root.destroy();
    }
}

void SequenceScheduler::Stop(SequenceHandle handle) {
    if (handle.Empty()) return;
    for (auto& task : tasks) {
        if (task->id != handle.id) continue;
        if (task->running) {
            // A running frame can't be destroyed here; Resume sees the flag when control comes
            // back and finishes the task.
            task->stopped = true;
        } else {
            Finish(*task);
        }
        return;
    }
}

void SequenceScheduler::StopWhere(const std::function<bool(const Component&)>& ownerMatches) {
    // By index: destroying a frame may start or stop other sequences.
    for (size_t i = 0; i < tasks.size(); ++i) {
        detail::SequenceTask& task = *tasks[i];
        if (!task.root || task.stopped || !ownerMatches(*task.owner)) continue;
        if (task.running) {
            task.stopped = true;
        } else {
            Finish(task);
        }
    }
}

void SequenceScheduler::StopAllOf(const Component& owner) {
    StopWhere([&owner](const Component& candidate) { return &candidate == &owner; });
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
    if (handle.Empty()) return false;
    for (const auto& task : tasks) {
        if (task->id == handle.id) return task->root && !task->stopped && !task->finished;
    }
    return false;
}

size_t SequenceScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(tasks.begin(), tasks.end(), [](const auto& task) {
        return task->root && !task->stopped && !task->finished;
    }));
}

void SequenceScheduler::RunFrame(uint64_t currentFrame, double time, const std::function<bool(const Component&)>& mayRun) {
    // Sequences started during this pass wait for the next frame.
    const size_t count = tasks.size();
    for (size_t i = 0; i < count; ++i) {
        detail::SequenceTask& task = *tasks[i];
        if (!task.root || task.stopped || task.finished || task.running) continue;
        // A task suspended in frame 7 is first considered in frame 8, even when its wait is zero
        // seconds.
        if (task.suspendedFrame >= currentFrame) continue;
        bool ready = false;
        switch (task.waitKind) {
            case detail::SequenceTask::WaitKind::Frame:
                ready = true;
                break;
            case detail::SequenceTask::WaitKind::Seconds:
                // With resumeAt 0.5 and a time of 0.49999995, the tolerance lifts the sum to
                // 0.50000005 and the task resumes now.
                ready = time + TimeTolerance >= task.resumeAt;
                break;
            case detail::SequenceTask::WaitKind::None:
                break;
        }
        // A due task whose owner may not run keeps its wait and is asked again next frame.
        if (ready && mayRun(*task.owner)) Resume(task);
    }
    // A pass started from inside a sequence has runDepth above zero and must not compact, as the
    // outer pass is still indexing the list.
    if (runDepth == 0) Compact();
}

void SequenceScheduler::Compact() {
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [](const auto& task) { return !task->root && !task->running; }),
                tasks.end());
}

void SequenceScheduler::Clear() {
    for (auto& task : tasks) {
        if (auto root = std::exchange(task->root, nullptr)) root.destroy();
    }
    tasks.clear();
}

}  // namespace Engine
