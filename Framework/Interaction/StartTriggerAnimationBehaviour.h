#pragma once

#include "Engine/Core/Handle.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

struct Checkpoint;
class SoundManager;

// Plays its start animation every time its state copy is shown, under an animation transaction,
// and reaches the checkpoint at the animation's end. In a puzzle's solvable copy it plays once per
// solve: the checkpoint makes the puzzle show its solved copy.
class StartTriggerAnimationBehaviour : public BufferedMonoBehaviour {
public:
    std::string checkpointName;
    std::string startTrigger = "Start";
    // Each may be empty.
    Engine::Handle<SoundManager> sinkSound;
    Engine::Handle<SoundManager> dripSound;

    bool IsAnimating() const { return animationTransaction.IsOpen(); }

    void BufferedOnStart() override;
    // Animation event at the end of the animation.
    void FinishAnimation();
    // Animation events.
    void PlaySinkSound();
    void PlayDripSound();
    static void PlaySound(SoundManager* soundManager);

    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    const Checkpoint* checkpoint = nullptr;
    HeldAnimationTransaction animationTransaction;
};

}  // namespace Game
