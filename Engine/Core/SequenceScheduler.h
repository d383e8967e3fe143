#pragma once

#include "Engine/Core/Sequence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;

// Runs the world's timed sequences: starts them, resumes those whose wait is over once per
// frame, and stops them by handle or by owner. Coroutine frames are never destroyed while they
// run; a sequence stopped from inside itself ends at its next wait.
class SequenceScheduler {
public:
    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    SequenceHandle Start(Component& owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    // Stops every sequence whose owner matches (one sweep).
    void StopWhere(const std::function<bool(const Component&)>& ownerMatches);
    void StopAllOf(const Component& owner);
    bool IsRunning(SequenceHandle handle) const;
    size_t RunningCount() const;

    // Resumes, in start order, each sequence whose wait is over in this frame. `mayRun` tells
    // whether the owner may run now (not being destroyed).
    void RunFrame(uint64_t frame, double time, const std::function<bool(const Component&)>& mayRun);

    // Destroys every coroutine at once (world teardown).
    void Clear();

private:
    void Resume(detail::SequenceTask& task);
    void Finish(detail::SequenceTask& task);
    void Compact();

    std::vector<std::unique_ptr<detail::SequenceTask>> tasks;
    uint64_t nextId = 1;
    int runDepth = 0;
};

}  // namespace Engine
