#pragma once

#include "GameController/Checkpoints/CheckpointRepository.h"
#include "GameController/Generics/AbstractStaticDataRepository.h"
#include "GameController/Hints/Hint.h"
#include "GameController/Hints/HintJSON.h"
#include "GameController/Rooms/Room.h"

#include <string>
#include <vector>

namespace Game {

// A story's hints, one per checkpoint at most, keyed by the checkpoint's name.
class HintRepository : public AbstractStaticDataRepository<Hint, HintFileJSON> {
public:
    // room may be nothing when the story has no room; then no hint can be shown and none is kept.
    HintRepository(std::string resourcePath, const CheckpointRepository& checkpointRepository, const Room* room);

protected:
    // A hint whose checkpoint or room scene the story lacks could never be shown; it is dropped
    // with a warning.
    std::vector<Hint> Deserialize(const HintFileJSON& rawData) override;

private:
    const CheckpointRepository& checkpointRepository;
    const Room* room;
};

}  // namespace Game
