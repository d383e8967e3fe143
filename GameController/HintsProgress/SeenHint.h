#pragma once

#include "GameController/Generics/Repositories.h"
#include "GameController/Hints/Hint.h"

#include <string>

namespace Game {

// A hint the player has been shown in a story.
struct SeenHint : IHasID<> {
    SeenHint() = default;
    explicit SeenHint(const Game::Hint& hint) : Hint(&hint) {}

    std::string ID() const override { return Hint ? Hint->ID() : std::string(); }

    // Points into the story's hint repository, which lives for the run.
    const Game::Hint* Hint = nullptr;
};

inline bool operator==(const SeenHint& a, const SeenHint& b) { return a.ID() == b.ID(); }

}  // namespace Game
