#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsPropServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

struct Checkpoint;
class CatacombsCiphers;
class SoundManager;

// On the door's root: the right code plays "Correct"; at its end the checkpoint is reached and the
// player is moved to the target room scene (animation events PlayCorrectCodeSound, FinishAnimation).
class CatacombsCipherCheckpoint : public Engine::Component {
public:
    std::string checkpointName;
    std::string targetSceneName;
    // May be empty.
    Engine::Handle<SoundManager> correctCodeSound;

    bool IsAnimating() const { return isAnimating; }

    void OnCompleted(void* sender, const Engine::EventArgs& e);
    void PlayCorrectCodeSound();
    void FinishAnimation();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    CatacombsPropServices services;
    const Checkpoint* checkpoint = nullptr;
    HeldAnimationTransaction animTransaction;
    Engine::Handle<CatacombsCiphers> root;
    bool isAnimating = false;
    Engine::Subscription completed;
};

}  // namespace Game
