#pragma once

#include "GameController/Checkpoints/Checkpoint.h"
#include "GameController/Generics/Repositories.h"
#include "GameController/Rooms/RoomScene.h"

#include <memory>
#include <string>
#include <string_view>

namespace Game {

// A hint toward one checkpoint, shown in one room scene of the story.
struct Hint : IHasID<> {
    Hint() = default;
    Hint(const Game::Checkpoint& checkpoint, std::shared_ptr<Game::RoomScene> roomScene, std::string key,
         std::string imageName, int sortIndex)
        : Checkpoint(&checkpoint),
          RoomScene(std::move(roomScene)),
          Key(std::move(key)),
          ImageName(std::move(imageName)),
          SortIndex(sortIndex) {}

    std::string ID() const override { return std::string(CheckpointName()); }
    // The same without a copy (the hint button asks every second).
    std::string_view CheckpointName() const { return Checkpoint ? std::string_view(Checkpoint->Name) : std::string_view(); }

    // The checkpoint the hint helps to reach; a story's hints always have one.
    const Game::Checkpoint* Checkpoint = nullptr;
    // Where the hint is shown and the player is taken; a story's hints always have one.
    std::shared_ptr<Game::RoomScene> RoomScene;
    // Text key of the hint's text.
    std::string Key;
    // File name of the hint's picture in the story's "HintImages" folder; empty for a text-only hint.
    std::string ImageName;
    // The record's position in the hints file, from 0: the tie-break of the hint choice.
    int SortIndex = 0;
};

// Hints compare by their checkpoint's name.
inline bool operator==(const Hint& a, const Hint& b) { return a.ID() == b.ID(); }

}  // namespace Game
