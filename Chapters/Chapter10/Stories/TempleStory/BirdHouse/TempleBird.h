#pragma once

#include "Engine/Core/Component.h"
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

// The bird that lands on the opened bird house: each time its state copy is shown it plays "Land"
// under an animation transaction, and the clip's end reaches the checkpoint.
class TempleBirdLand : public BufferedMonoBehaviour {
public:
    static constexpr const char* LandTrigger = "Land";

    // Editor fields; the sound may be empty.
    std::string checkpointName;
    Engine::Handle<SoundManager> landSound;

    // Animation events.
    void FinishAnimation();
    void PlaySound();

    void OnStart() override;
    void BufferedOnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    const Checkpoint* checkpoint = nullptr;
    HeldAnimationTransaction animTransaction;
};

// The bird once it has landed: a tap plays its call.
class TempleBirdSolved : public Engine::Component {
public:
    // Editor field; may be empty.
    Engine::Handle<SoundManager> sound;

    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
