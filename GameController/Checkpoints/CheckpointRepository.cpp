#include "GameController/Checkpoints/CheckpointRepository.h"

#include <algorithm>

namespace Game {

CheckpointRepository::CheckpointRepository(std::string resourcePath)
    : AbstractStaticDataRepository(std::move(resourcePath)) {
    LoadData();
    LinkGraph();
}

std::vector<Checkpoint> CheckpointRepository::Deserialize(const CheckpointFileJSON& rawData) {
    std::vector<Checkpoint> checkpoints;
    pendingLinks.clear();
    for (const auto& record : rawData.checkpoints) {
        checkpoints.emplace_back(record.name);
        pendingLinks.emplace_back(record.name, record.required);
    }
    return checkpoints;
}

void CheckpointRepository::LinkGraph() {
    // Every node exists before any link is made, so a checkpoint may require a later one.
    for (const auto& [name, requiredNames] : pendingLinks) {
        Checkpoint* checkpoint = data.Find(name);
        if (!checkpoint) continue;
        for (const auto& requiredName : requiredNames) {
            if (const Checkpoint* required = data.Find(requiredName)) checkpoint->Required.push_back(required);
        }
    }
    pendingLinks.clear();

    for (const auto& [userName, user] : data) {
        for (auto& [name, checkpoint] : data) {
            const auto& required = user.Required;
            if (std::find(required.begin(), required.end(), &checkpoint) != required.end()) {
                checkpoint.UsedFor.push_back(&user);
            }
        }
    }
}

}  // namespace Game
