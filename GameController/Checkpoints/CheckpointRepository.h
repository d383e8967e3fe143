#pragma once

#include "GameController/Checkpoints/Checkpoint.h"
#include "GameController/Checkpoints/CheckpointJSON.h"
#include "GameController/Generics/AbstractStaticDataRepository.h"

#include <string>
#include <utility>
#include <vector>

namespace Game {

// A story's checkpoint graph, read once from its "checkpoints" data file, in file order.
// A checkpoint may require one listed later; a required name the story lacks is skipped with a
// warning. Requirements that close a cycle (a checkpoint requiring itself included) would make
// the whole cycle unsolvable: each is logged as an error and dropped, so the story stays solvable.
class CheckpointRepository : public AbstractStaticDataRepository<Checkpoint, CheckpointFileJSON> {
public:
    static constexpr const char* UnknownRequiredWarning =
        "Checkpoints '{0}': '{1}' requires '{2}', which the story does not have; the requirement is ignored.";
    static constexpr const char* CycleError =
        "Checkpoints '{0}': the requirements form a cycle ({1}); '{2}' no longer requires '{3}'.";

    explicit CheckpointRepository(std::string resourcePath);

    CheckpointRepository(const CheckpointRepository&) = delete;
    CheckpointRepository& operator=(const CheckpointRepository&) = delete;

protected:
    std::vector<Checkpoint> Deserialize(const CheckpointFileJSON& rawData) override;

private:
    // Links the loaded checkpoints once they all sit at their final place in the dictionary.
    void LinkGraph();
    void BreakCycles();

    // Each record's name and its required names, in file order, kept from Deserialize to LinkGraph.
    std::vector<std::pair<std::string, std::vector<std::string>>> pendingLinks;
};

}  // namespace Game
