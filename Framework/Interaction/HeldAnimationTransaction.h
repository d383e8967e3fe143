#pragma once

#include "Engine/Platform/Event.h"
#include "GameController/AnimationTransaction/AnimTransaction.h"

namespace Game {

// An animation transaction opened by a behaviour for an animation that must not be interrupted.
// The behaviour finishes it at the animation's end event, and in its destruction step when that
// event never came, so that a lost event cannot keep the player's input blocked. A scene change
// closes every open transaction itself; the held token is forgotten then.
class HeldAnimationTransaction {
public:
    bool IsOpen() const { return static_cast<bool>(transaction); }
    void Open();
    // Finishes the held transaction; finishing none logs the game controller's warning for an
    // unknown transaction (a repeated end event).
    void Finish();
    // Finishes it only when one is held (the destruction step).
    void FinishIfOpen();

private:
    void Forget();

    AnimTransactionPtr transaction;
    Engine::Subscription sceneChanged;
};

}  // namespace Game
