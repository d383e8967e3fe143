#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Checkpoints/StoryProgressBinding.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class Animator;
class EventArgs;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// A cabinet that opens by itself: "OpenNow" under a transaction when its checkpoint is reached
// while its scene is shown (the clip calls PlayOpenSound and, at its end, FinishAnimation), and
// already open ("AlreadyOpen") when the scene starts after it.
class CabinetBehaviour : public Engine::Component {
public:
    static constexpr const char* OpenNowTrigger = "OpenNow";
    static constexpr const char* AlreadyOpenBool = "AlreadyOpen";

    std::string checkpointName;
    Engine::Handle<SoundManager> openSound;

    bool AnimationPlayed() const { return animationPlayed; }

    void UnderstandInitialState();
    void PlayerProgressService_CheckpointsReachedChange(void* sender, const Engine::EventArgs& e);

    // Animation events.
    void FinishAnimation();
    void PlayOpenSound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool Reached() const;

    StoryProgressBinding story;
    Engine::Handle<Engine::Animator> animator;
    bool animationPlayed = false;
    HeldAnimationTransaction animTransaction;
};

}  // namespace Game
