/*
 * Moves save content through stages, under one mutex, to a background thread that does the disk
 * writes. Content enters as text in staged or as a function in producers; Produce turns functions
 * into text, HandOverLocked moves text to pending, and Run takes files from pending one at a time.
 * The work condition wakes the writer, and done wakes callers waiting for a write to finish. The
 * atomic anyStaged lets an idle frame skip the mutex.
 */
#include "Engine/Platform/SaveWriter.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"

namespace Engine {
namespace {

std::atomic<SaveWriter*>& Slot() {
    static std::atomic<SaveWriter*> slot{nullptr};
    return slot;
}

std::mutex& SlotMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

SaveWriter& SaveWriter::Instance() {
    if (SaveWriter* existing = Slot().load(std::memory_order_acquire)) return *existing;
    std::lock_guard guard(SlotMutex());
    // Another thread may have created the instance while this one waited for the lock, so the slot
    // is read again.
    if (SaveWriter* existing = Slot().load(std::memory_order_acquire)) return *existing;
    // Never freed but by ResetInstance: saves must still be written while statics are torn down.
    auto* created = new SaveWriter();
    Slot().store(created, std::memory_order_release);
    return *created;
}

SaveWriter* SaveWriter::Existing() { return Slot().load(std::memory_order_acquire); }

void SaveWriter::ResetInstance() {
    std::lock_guard guard(SlotMutex());
    delete Slot().exchange(nullptr, std::memory_order_acq_rel);
}

// The thread member is declared last, so the mutex, conditions and maps that Run uses are
// constructed before it starts.
SaveWriter::SaveWriter() : thread([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    Flush();
    {
        std::lock_guard guard(mutex);
        // Set under the mutex so that the writer cannot miss it between testing its wait condition
        // and going to sleep.
        stopping = true;
    }
    work.notify_all();
    thread.join();
}

void SaveWriter::Stage(const std::filesystem::path& path, std::string content) {
    std::lock_guard guard(mutex);
    // A path is kept either as text or as a producer: each Stage overload removes the other kind,
    // so the latest call wins.
    producers.erase(path);
    staged.insert_or_assign(path, std::move(content));
    anyStaged.store(true, std::memory_order_release);
}

void SaveWriter::Stage(const std::filesystem::path& path, Producer produce) {
    std::lock_guard guard(mutex);
    staged.erase(path);
    producers.insert_or_assign(path, std::move(produce));
    anyStaged.store(true, std::memory_order_release);
}

void SaveWriter::Settle(const std::filesystem::path& path) { Produce(&path); }

void SaveWriter::Produce(const std::filesystem::path* only) {
    // Due producers are moved out under the lock and run without it, so a producer may itself call
    // Stage without deadlocking.
    std::map<std::filesystem::path, Producer> due;
    {
        std::lock_guard guard(mutex);
        if (!only) {
            due.swap(producers);
        } else if (auto node = producers.extract(*only)) {
            due.insert(std::move(node));
        }
    }
    for (auto& [path, produce] : due) {
        std::string content = produce();
        std::lock_guard guard(mutex);
        // Content staged while the producer ran is newer.
        if (!producers.count(path)) staged.try_emplace(path, std::move(content));
    }
}

void SaveWriter::EndFrame() {
    // Most frames save nothing: no lock then.
    if (!anyStaged.load(std::memory_order_acquire)) return;
    Produce(nullptr);
    {
        std::lock_guard guard(mutex);
        HandOverLocked();
    }
    work.notify_one();
}

// The staged files go to the writer, and with them those whose last write failed: a new save is
// the moment to try them again.
void SaveWriter::HandOverLocked() {
    for (auto& [path, content] : failed) {
        if (!staged.count(path)) pending.insert_or_assign(path, std::move(content));
    }
    failed.clear();
    for (auto& [path, content] : staged) pending.insert_or_assign(path, std::move(content));
    staged.clear();
    // Staged is empty here, so just a producer registered since Produce ran can keep the flag set
    // for the next frame.
    anyStaged.store(!producers.empty(), std::memory_order_release);
}

bool SaveWriter::Flush() {
    Produce(nullptr);
    std::unique_lock lock(mutex);
    HandOverLocked();
    work.notify_one();
    // Both tests are needed: Run removes a file from pending before writing it, so an empty map
    // alone does not mean the disk is up to date.
    done.wait(lock, [this] { return pending.empty() && !writing; });
    return failed.empty();
}

void SaveWriter::WaitFor(const std::filesystem::path& path) {
    Produce(&path);
    std::unique_lock lock(mutex);
    // This one file skips the wait for the end of the frame; other staged files stay where they
    // are.
    if (auto node = staged.extract(path)) {
        pending.insert_or_assign(path, std::move(node.mapped()));
        anyStaged.store(!staged.empty() || !producers.empty(), std::memory_order_release);
        work.notify_one();
    }
    // A failed write ends the wait too, since Run clears writing either way.
    done.wait(lock, [&] { return !pending.count(path) && writing != path; });
}

void SaveWriter::Discard(const std::filesystem::path& path) {
    std::unique_lock lock(mutex);
    producers.erase(path);
    staged.erase(path);
    anyStaged.store(!staged.empty() || !producers.empty(), std::memory_order_release);
    pending.erase(path);
    failed.erase(path);
    // Waiting releases the mutex, which the writer needs to finish and clear writing.
    done.wait(lock, [&] { return writing != path; });
    if (problem && problem->path == path && failed.empty()) SetProblemLocked(std::nullopt);
}

std::optional<SaveProblem> SaveWriter::Problem() const {
    std::lock_guard guard(mutex);
    return problem;
}

void SaveWriter::ReportProblem(SaveProblem value) {
    std::lock_guard guard(mutex);
    SetProblemLocked(std::move(value));
}

void SaveWriter::SetProblemLocked(std::optional<SaveProblem> value) {
    problem = std::move(value);
    problemVersion.fetch_add(1, std::memory_order_acq_rel);
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        work.wait(lock, [this] { return stopping || !pending.empty(); });
        // Reached with nothing pending only when stopping is set, so content handed over before
        // the stop is still written first.
        if (pending.empty()) return;
        auto node = pending.extract(pending.begin());
        writing = node.key();
        // The disk write runs unlocked so that staging a save does not wait for it; node owns the
        // path and content meanwhile.
        lock.unlock();
        std::string failure;
        const bool written = Files::WriteAtomicKeepingPrevious(node.key(), node.mapped(), failure);
        lock.lock();
        writing.reset();
        if (written) {
            // A success clears the report only when no other file is still failed. If A failed and
            // B then succeeds, the problem with A stays visible.
            if (problem && failed.empty()) SetProblemLocked(std::nullopt);
        } else {
            // Newer content handed over meanwhile supersedes the failed one.
            if (!pending.count(node.key())) failed.insert_or_assign(node.key(), std::move(node.mapped()));
            SetProblemLocked(SaveProblem{node.key(), failure});
        }
        done.notify_all();
    }
}

}  // namespace Engine
