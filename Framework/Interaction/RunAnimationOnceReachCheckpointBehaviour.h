#pragma once

#include "Engine/Core/Handle.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// Plays an animation the first time its state copy is shown, under an animation transaction, and
// at the animation's end reaches the checkpoint and stores envValue under envName. Left before
// the end, nothing is stored and it plays again at the next visit.
class RunAnimationOnceReachCheckpointBehaviour : public BufferedMonoBehaviour {
public:
    std::string triggerName;
    std::string checkpointName;
    std::string envName;
    std::string envValue;
    // May be empty.
    Engine::Handle<SoundManager> soundManager;

    bool IsAnimating() const { return animTransaction.IsOpen(); }

    void BufferedOnStart() override;
    // Animation event at the end of the animation.
    void AnimationFinished();
    // Animation event.
    void PlaySound();

    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    HeldAnimationTransaction animTransaction;
};

}  // namespace Game
