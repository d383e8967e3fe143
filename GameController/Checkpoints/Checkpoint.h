#pragma once

#include "GameController/Generics/Repositories.h"

#include <functional>
#include <string>
#include <vector>

namespace Game {

// A named milestone of a story with its links both ways. The story's repository owns every
// checkpoint for the whole run, so the links are plain pointers into it.
struct Checkpoint : IHasID<> {
    Checkpoint() = default;
    explicit Checkpoint(std::string name, std::vector<const Checkpoint*> required = {},
                        std::vector<const Checkpoint*> usedFor = {})
        : Name(std::move(name)), Required(std::move(required)), UsedFor(std::move(usedFor)) {}

    std::string ID() const override { return Name; }

    std::string Name;
    // The checkpoints to reach before this one is solvable, in the file's order (repeats kept).
    std::vector<const Checkpoint*> Required;
    // The checkpoints that require this one, in file order, each once.
    std::vector<const Checkpoint*> UsedFor;
};

// Checkpoints compare by name.
inline bool operator==(const Checkpoint& a, const Checkpoint& b) { return a.Name == b.Name; }

// The same for two possibly missing checkpoints: two nothings are equal.
inline bool SameCheckpoint(const Checkpoint* a, const Checkpoint* b) { return SameRecord(a, b); }

}  // namespace Game

template <>
struct std::hash<Game::Checkpoint> {
    size_t operator()(const Game::Checkpoint& checkpoint) const { return std::hash<std::string>{}(checkpoint.Name); }
};
