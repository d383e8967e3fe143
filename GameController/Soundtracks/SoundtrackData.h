#pragma once

#include "GameController/Generics/Repositories.h"

#include <string>
#include <vector>

namespace Game {

// The music of one room scene: a default and checkpoint-conditioned replacements.
struct SoundtrackData : IHasID<> {
    // A replacement that applies once its checkpoint is reached.
    struct Conditional {
        std::string CheckpointName;
        std::string SoundtrackResource;
    };

    SoundtrackData() = default;
    SoundtrackData(std::string roomName, std::string defaultSoundtrackResource, std::vector<Conditional> conditionals)
        : RoomName(std::move(roomName)),
          DefaultSoundtrackResource(std::move(defaultSoundtrackResource)),
          Conditionals(std::move(conditionals)) {}

    std::string ID() const override { return RoomName; }

    // The room scene's name (not its engine scene name).
    std::string RoomName;
    std::string DefaultSoundtrackResource;
    // In file order; the last one whose checkpoint is reached wins.
    std::vector<Conditional> Conditionals;
};

inline bool operator==(const SoundtrackData& a, const SoundtrackData& b) { return a.RoomName == b.RoomName; }

}  // namespace Game
