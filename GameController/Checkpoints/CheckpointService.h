#pragma once

#include "GameController/Checkpoints/CheckpointRepository.h"

#include <string>
#include <vector>

namespace Game {

// Lookups of a story's checkpoints for scene components and the other services.
class CheckpointService {
public:
    explicit CheckpointService(CheckpointRepository& checkpointRepository);

    // The checkpoint of that name, or nothing (no message).
    const Checkpoint* Find(const std::string& name) const;
    // Every checkpoint, in file order.
    const Engine::OrderedMap<std::string, Checkpoint>& Checkpoints() const;
    // The checkpoints that no checkpoint requires, in file order.
    std::vector<const Checkpoint*> GetTopNodes() const;
    const std::string& FileStoragePath() const;

private:
    CheckpointRepository& checkpointRepository;
};

}  // namespace Game
