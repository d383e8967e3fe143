/*
 * Translates between the save file's names and the reached checkpoints held in memory. Only names
 * are written; the checkpoint pointers are found again at each load.
 */
#include "GameController/PlayerProgress/PlayerProgressRepository.h"

namespace Game {

PlayerProgressRepository::PlayerProgressRepository(const CheckpointRepository& checkpointRepository,
                                                   std::string filePath)
    : AbstractDynamicDataRepository(std::move(filePath)), checkpointRepository(checkpointRepository) {
    // Called here and not in the base constructor, because loading needs the Deserialize override
    // and the checkpointRepository reference, which exist only from this point on.
    LoadData();
}

std::vector<CheckpointReached> PlayerProgressRepository::Deserialize(const PlayerProgressFileJSON& rawData) {
    std::vector<CheckpointReached> reached;
    for (const auto& record : rawData.reached) {
        if (const Checkpoint* checkpoint = checkpointRepository.Find(record.name)) reached.emplace_back(checkpoint);
    }
    return reached;
}

PlayerProgressFileJSON PlayerProgressRepository::GenerateEmptyJsonFile() { return {}; }

PlayerProgressFileJSON PlayerProgressRepository::Serialize() {
    PlayerProgressFileJSON file;
    // The map's key is already the checkpoint's name, so the value is not needed.
    for (const auto& [name, reached] : data) file.reached.push_back({name});
    return file;
}

}  // namespace Game
