#pragma once

#include "GameController/Generics/AbstractStaticDataRepository.h"
#include "GameController/Soundtracks/SoundtrackData.h"
#include "GameController/Soundtracks/SoundtrackJSON.h"

#include <string>
#include <vector>

namespace Game {

// A story's music table: one entry per room scene, plus the music of the scenes without one.
class SoundtrackRepository : public AbstractStaticDataRepository<SoundtrackData, SoundtrackFileJSON> {
public:
    explicit SoundtrackRepository(std::string resourcePath);

    // Empty when the file names none.
    const std::string& GlobalSoundtrackResource() const { return globalSoundtrackResource; }

protected:
    std::vector<SoundtrackData> Deserialize(const SoundtrackFileJSON& rawData) override;

private:
    std::string globalSoundtrackResource;
};

}  // namespace Game
