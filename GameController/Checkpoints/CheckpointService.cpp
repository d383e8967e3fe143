/*
 * Gives read access to a story's checkpoint graph and finds its end points; it holds only a
 * reference to the repository.
 */
#include "GameController/Checkpoints/CheckpointService.h"

#include <unordered_set>

namespace Game {

CheckpointService::CheckpointService(CheckpointRepository& checkpointRepository)
    : checkpointRepository(checkpointRepository) {}

const Checkpoint* CheckpointService::Find(const std::string& name) const { return checkpointRepository.Find(name); }

const Engine::OrderedMap<std::string, Checkpoint>& CheckpointService::Checkpoints() const {
    return checkpointRepository.Data();
}

// Collects everything that some checkpoint requires, then keeps the rest in the repository's
// order. If B and C both require A, the result is B and C. As the graph has no cycles, it is empty
// only for a story without checkpoints.
std::vector<const Checkpoint*> CheckpointService::GetTopNodes() const {
    std::unordered_set<const Checkpoint*> required;
    for (const auto& [name, checkpoint] : Checkpoints()) {
        required.insert(checkpoint.Required.begin(), checkpoint.Required.end());
    }

    std::vector<const Checkpoint*> topNodes;
    for (const auto& [name, checkpoint] : Checkpoints()) {
        if (!required.count(&checkpoint)) topNodes.push_back(&checkpoint);
    }
    return topNodes;
}

const std::string& CheckpointService::FileStoragePath() const { return checkpointRepository.FileStoragePath(); }

}  // namespace Game
