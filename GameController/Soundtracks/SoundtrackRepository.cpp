/*
 * Turns a story's parsed music file into one SoundtrackData per room record, while the constructor
 * triggers the load.
 */
#include "GameController/Soundtracks/SoundtrackRepository.h"

namespace Game {

SoundtrackRepository::SoundtrackRepository(std::string resourcePath)
    : AbstractStaticDataRepository(std::move(resourcePath)) {
    // Loading waits for this body because a base constructor could not reach the Deserialize
    // override, which also writes a member of this class.
    LoadData();
}

std::vector<SoundtrackData> SoundtrackRepository::Deserialize(const SoundtrackFileJSON& rawData) {
    globalSoundtrackResource = rawData.global_soundtrack;
    std::vector<SoundtrackData> rooms;
    rooms.reserve(rawData.rooms.size());
    for (const auto& room : rawData.rooms) {
        std::vector<SoundtrackData::Conditional> conditionals;
        conditionals.reserve(room.conditionals.size());
        for (const auto& conditional : room.conditionals) {
            conditionals.push_back({conditional.checkpoint_name, conditional.soundtrack});
        }
        // Conditionals keep their file order, which matters because the last reached one wins.
        rooms.emplace_back(room.room_name, room.default_soundtrack, std::move(conditionals));
    }
    return rooms;
}

}  // namespace Game
