#pragma once

#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Soundtracks/SoundtrackRepository.h"

#include <string>

namespace Game {

// A story's music per room scene, given its reached checkpoints.
class SoundtrackService {
public:
    SoundtrackService(const SoundtrackRepository& soundtrackRepository,
                      const PlayerProgressService& playerProgressService)
        : soundtrackRepository(soundtrackRepository), playerProgressService(playerProgressService) {}

    // The entry of that room scene name, or nothing, without a message.
    const SoundtrackData* Find(const std::string& name) const { return soundtrackRepository.Find(name); }
    const Engine::OrderedMap<std::string, SoundtrackData>& SoundtrackDataPerRoom() const {
        return soundtrackRepository.Data();
    }
    // The music of room scenes without an entry; empty when the story names none.
    const std::string& GlobalSoundtrackResource() const { return soundtrackRepository.GlobalSoundtrackResource(); }
    const std::string& FileStoragePath() const { return soundtrackRepository.FileStoragePath(); }

    // The entry's default music, replaced by the last conditional in file order whose checkpoint
    // is reached.
    std::string GetSoundtrackPathForRoom(const SoundtrackData& data) const;

private:
    const SoundtrackRepository& soundtrackRepository;
    const PlayerProgressService& playerProgressService;
};

}  // namespace Game
