/*
 * Turns the records of a hints file into hints tied to the story's checkpoints and room scenes.
 * Loading starts in the constructor, and each record's names are resolved once, there.
 */
#include "GameController/Hints/HintRepository.h"

#include "Engine/Platform/Log.h"

namespace Game {

HintRepository::HintRepository(std::string resourcePath, const CheckpointRepository& checkpointRepository,
                               const Room* room)
    : AbstractStaticDataRepository(std::move(resourcePath)), checkpointRepository(checkpointRepository), room(room) {
    // Must wait until both members are set, as Deserialize reads them; in the base constructor the
    // override could not be reached yet.
    LoadData();
}

std::vector<Hint> HintRepository::Deserialize(const HintFileJSON& rawData) {
    std::vector<Hint> hints;
    int index = 0;
    for (const auto& record : rawData.hints) {
        // Counted before the checks, so a dropped record leaves a gap: when the second of three is
        // dropped, the others keep 0 and 2.
        const int sortIndex = index++;
        const Checkpoint* checkpoint = checkpointRepository.Find(record.checkpoint);
        if (!checkpoint) {
            Engine::Log::Warning("Hint {0} in '{1}' names the unknown checkpoint '{2}'; it is dropped.", sortIndex,
                                 fileStoragePath, record.checkpoint);
            continue;
        }
        std::shared_ptr<RoomScene> roomScene = room ? room->FindSceneByName(record.sceneName) : nullptr;
        if (!roomScene) {
            Engine::Log::Warning("Hint '{0}' in '{1}' names the unknown room scene '{2}'; it is dropped.",
                                 record.checkpoint, fileStoragePath, record.sceneName);
            continue;
        }
        hints.emplace_back(*checkpoint, std::move(roomScene), record.key, record.imageName, sortIndex);
    }
    return hints;
}

}  // namespace Game
