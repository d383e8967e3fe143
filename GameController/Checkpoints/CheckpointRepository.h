#pragma once

#include "GameController/Checkpoints/Checkpoint.h"
#include "GameController/Checkpoints/CheckpointJSON.h"
#include "GameController/Generics/AbstractStaticDataRepository.h"

#include <string>
#include <utility>
#include <vector>

namespace Game {

// A story's checkpoint graph, read once from its "checkpoints" data file, in file order.
// A checkpoint may require one listed later; a required name the story lacks is skipped.
class CheckpointRepository : public AbstractStaticDataRepository<Checkpoint, CheckpointFileJSON> {
public:
    explicit CheckpointRepository(std::string resourcePath);

    CheckpointRepository(const CheckpointRepository&) = delete;
    CheckpointRepository& operator=(const CheckpointRepository&) = delete;

protected:
    std::vector<Checkpoint> Deserialize(const CheckpointFileJSON& rawData) override;

private:
    // Links the loaded checkpoints once they all sit at their final place in the dictionary.
    void LinkGraph();

    // Each record's name and its required names, in file order, kept from Deserialize to LinkGraph.
    std::vector<std::pair<std::string, std::vector<std::string>>> pendingLinks;
};

}  // namespace Game
