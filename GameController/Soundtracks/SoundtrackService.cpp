/*
 * Leaves the choice of music to the progress service, which knows the reached checkpoints.
 */
#include "GameController/Soundtracks/SoundtrackService.h"

namespace Game {

std::string SoundtrackService::GetSoundtrackPathForRoom(const SoundtrackData& data) const {
    return playerProgressService.GetSoundtrackPathForRoom(data);
}

}  // namespace Game
