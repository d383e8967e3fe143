/*
 * Links each starting-room record to its checkpoint and room scene once, at load, so that later
 * queries need no name lookups.
 */
#include "GameController/StartingRooms/StartingRoomRepository.h"

#include "Engine/Platform/Log.h"

namespace Game {

StartingRoomRepository::StartingRoomRepository(std::string resourcePath,
                                               const CheckpointRepository& checkpointRepository, const Room* room)
    : AbstractStaticDataRepository(std::move(resourcePath)), checkpointRepository(checkpointRepository), room(room) {
    // Deserialize uses checkpointRepository and room, so loading has to follow their
    // initialisation.
    LoadData();
}

std::vector<StartingRoomScene> StartingRoomRepository::Deserialize(const StartingRoomFileJSON& rawData) {
    std::vector<StartingRoomScene> entries;
    int index = 0;
    for (const auto& record : rawData.starting_rooms) {
        // The number is taken before the checks, so a dropped record still uses one up: if the
        // middle of three is dropped, the others keep 0 and 2.
        const int priority = index++;
        const Checkpoint* checkpoint = checkpointRepository.Find(record.checkpoint_name);
        if (!checkpoint) {
            Engine::Log::Warning("Starting room {0} in '{1}' names the unknown checkpoint '{2}'; it is dropped.",
                                 priority, fileStoragePath, record.checkpoint_name);
            continue;
        }
        std::shared_ptr<RoomScene> roomScene = room ? room->FindSceneByName(record.scene_name) : nullptr;
        if (!roomScene) {
            Engine::Log::Warning("Starting room '{0}' in '{1}' names the unknown room scene '{2}'.",
                                 record.checkpoint_name, fileStoragePath, record.scene_name);
        }
        // An entry without a scene stays in the running and can still win over earlier ones.
        entries.emplace_back(priority, std::move(roomScene), *checkpoint);
    }
    return entries;
}

}  // namespace Game
