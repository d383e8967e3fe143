#pragma once

#include "GameController/CharacterProgress/CharacterStage.h"
#include "GameController/CharacterProgress/CharacterStageJSON.h"
#include "GameController/Checkpoints/CheckpointRepository.h"
#include "GameController/Generics/AbstractStaticDataRepository.h"

#include <string>
#include <vector>

namespace Game {

// A story's character stages, in file order, with their checkpoints resolved.
class CharacterStageRepository : public AbstractStaticDataRepository<CharacterStage, CharacterStageFileJSON> {
public:
    CharacterStageRepository(std::string resourcePath, const CheckpointRepository& checkpointRepository);

protected:
    // A stage naming a checkpoint the story lacks is kept without checkpoint, with a warning.
    std::vector<CharacterStage> Deserialize(const CharacterStageFileJSON& rawData) override;

private:
    const CheckpointRepository& checkpointRepository;
};

}  // namespace Game
