#pragma once

#include "GameController/Checkpoints/Checkpoint.h"
#include "GameController/Generics/Repositories.h"

#include <string>

namespace Game {

// One stage of a story's character, in file order.
struct CharacterStage : IHasID<> {
    CharacterStage() = default;
    CharacterStage(const Game::Checkpoint* checkpoint, std::string key, int sortIndex)
        : Checkpoint(checkpoint), Key(std::move(key)), SortIndex(sortIndex) {}

    std::string ID() const override { return Key; }

    // The checkpoint to reach before the stage can begin; nothing when the stage needs none.
    const Game::Checkpoint* Checkpoint = nullptr;
    std::string Key;
    // The record's position in the file, from 0.
    int SortIndex = 0;
};

inline bool operator==(const CharacterStage& a, const CharacterStage& b) { return a.Key == b.Key; }

}  // namespace Game
