#include "GameController/Soundtracks/SoundtrackService.h"

namespace Game {

std::string SoundtrackService::GetSoundtrackPathForRoom(const SoundtrackData& data) const {
    std::string result = data.DefaultSoundtrackResource;
    for (const auto& conditional : data.Conditionals) {
        if (playerProgressService.HasReached(conditional.CheckpointName)) result = conditional.SoundtrackResource;
    }
    return result;
}

}  // namespace Game
