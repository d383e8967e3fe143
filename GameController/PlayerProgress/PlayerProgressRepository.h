#pragma once

#include "GameController/Checkpoints/CheckpointRepository.h"
#include "GameController/Generics/AbstractDynamicDataRepository.h"
#include "GameController/PlayerProgress/CheckpointReached.h"
#include "GameController/PlayerProgress/PlayerProgressJSON.h"

#include <string>
#include <vector>

namespace Game {

// A story's reached checkpoints, in the order of reaching, saved in "player_progress.json".
// Saved names the story's checkpoints lack are dropped at load and so vanish at the next save.
class PlayerProgressRepository : public AbstractDynamicDataRepository<CheckpointReached, PlayerProgressFileJSON> {
public:
    PlayerProgressRepository(const CheckpointRepository& checkpointRepository, std::string filePath);

protected:
    std::vector<CheckpointReached> Deserialize(const PlayerProgressFileJSON& rawData) override;
    PlayerProgressFileJSON GenerateEmptyJsonFile() override;
    PlayerProgressFileJSON Serialize() override;

private:
    const CheckpointRepository& checkpointRepository;
};

}  // namespace Game
