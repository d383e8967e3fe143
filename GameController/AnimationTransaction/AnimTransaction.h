#pragma once

#include <memory>

namespace Game {

// A token for an animation that must not be interrupted. Tokens compare by identity: each
// StartAnimationTransaction hands out a new one.
class AnimTransaction {
public:
    explicit AnimTransaction(float timestamp) : timestamp(timestamp) {}
    AnimTransaction(const AnimTransaction&) = delete;
    AnimTransaction& operator=(const AnimTransaction&) = delete;

    // The engine time, in seconds since the start of the game, at which the token was created.
    const float timestamp;
};

using AnimTransactionPtr = std::shared_ptr<AnimTransaction>;

}  // namespace Game
