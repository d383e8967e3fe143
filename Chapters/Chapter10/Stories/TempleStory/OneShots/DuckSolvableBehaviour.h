#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class Animator;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class CheckpointService;
class PlayerProgressService;
class SoundManager;

// The duck, free once the trap is sprung: a press on it plays `triggerName` under an animation
// transaction, and the clip's end (AnimationFinished) reaches the checkpoint. One press starts it;
// the transaction is kept, so the duck takes no other press for the rest of the scene's life.
class DuckSolvableBehaviour : public Engine::Component {
public:
    // Editor fields (the three sounds are required).
    std::string triggerName;
    std::string checkpointName;
    Engine::Handle<SoundManager> dramaticSound;
    Engine::Handle<SoundManager> dropSound;
    Engine::Handle<SoundManager> humSound;

    bool IsAnimating() const { return animTransaction.IsOpen(); }

    // Animation events.
    void AnimationFinished();
    void PlayDramaticSound();
    void PlayDropSound();
    void PlayHumSound();

    void OnStart() override;
    void OnPointerDown() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::Animator> animator;
    PlayerProgressService* playerProgressService = nullptr;
    CheckpointService* checkpointService = nullptr;
    HeldAnimationTransaction animTransaction;
    // Set at the first press and never cleared: the duck plays once per scene life.
    bool started = false;
};

}  // namespace Game
