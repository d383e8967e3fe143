#pragma once

#include "GameController/Checkpoints/Checkpoint.h"
#include "GameController/Generics/Repositories.h"

#include <functional>
#include <string>

namespace Game {

// A reached checkpoint of a story, kept under the checkpoint's name.
struct CheckpointReached : IHasID<> {
    CheckpointReached() = default;
    explicit CheckpointReached(const Game::Checkpoint* checkpoint) : Checkpoint(checkpoint) {}

    std::string ID() const override { return Checkpoint ? Checkpoint->Name : std::string(); }

    // Owned by the story's checkpoint repository; never null in a repository.
    const Game::Checkpoint* Checkpoint = nullptr;
};

// Equal when their checkpoints are (by name).
inline bool operator==(const CheckpointReached& a, const CheckpointReached& b) {
    return SameCheckpoint(a.Checkpoint, b.Checkpoint);
}

}  // namespace Game

template <>
struct std::hash<Game::CheckpointReached> {
    size_t operator()(const Game::CheckpointReached& reached) const { return std::hash<std::string>{}(reached.ID()); }
};
