/*
 * Turns a story's stage records into stages that point at checkpoints owned by the checkpoint
 * repository, which must therefore outlive this one.
 */
#include "GameController/CharacterProgress/CharacterStageRepository.h"

#include "Engine/Platform/Log.h"

namespace Game {

CharacterStageRepository::CharacterStageRepository(std::string resourcePath,
                                                   const CheckpointRepository& checkpointRepository)
    : AbstractStaticDataRepository(std::move(resourcePath)), checkpointRepository(checkpointRepository) {
    // Loading waits for the constructor body: Deserialize is an override that uses
    // checkpointRepository, and neither is ready while the base class is being constructed.
    LoadData();
}

std::vector<CharacterStage> CharacterStageRepository::Deserialize(const CharacterStageFileJSON& rawData) {
    std::vector<CharacterStage> stages;
    int index = 0;
    for (const auto& record : rawData.stages) {
        const Checkpoint* checkpoint = nullptr;
        if (record.checkpoint) {
            checkpoint = checkpointRepository.Find(*record.checkpoint);
            if (!checkpoint) {
                Engine::Log::Warning(
                    "Character stage '{0}' in '{1}' names the unknown checkpoint '{2}'; it needs none.", record.key,
                    fileStoragePath, *record.checkpoint);
            }
        }
        // The index rises for every record, with or without a checkpoint, so the third record gets
        // 2.
        stages.emplace_back(checkpoint, record.key, index++);
    }
    return stages;
}

}  // namespace Game
