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

// The totem's last door: whenever its state copy is shown it plays "Open" under an animation
// transaction, and the end of that animation reaches its checkpoint.
class TotemFinalDoor : public BufferedMonoBehaviour {
public:
    // Editor fields.
    std::string checkpointName;
    Engine::Handle<SoundManager> scrapeSound;

    void BufferedOnStart() override;

    // Animation events.
    void FinishAnimation();
    void PlaySound();

    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    HeldAnimationTransaction animTransaction;
};

}  // namespace Game
