#pragma once

#include "Engine/Core/Handle.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// Plays "Move" the first time its state copy is shown (its end event stores "DONE" under envKey)
// and "Idle", its end pose, whenever anything is stored under envKey.
class TriggerEnvironmentBehaviour : public BufferedMonoBehaviour {
public:
    static constexpr const char* IdleTrigger = "Idle";
    static constexpr const char* MoveTrigger = "Move";
    static constexpr const char* DoneValue = "DONE";

    std::string envKey;
    // May be empty.
    Engine::Handle<SoundManager> soundManager;

    void BufferedOnStart() override;
    // Animation event at the end of "Move".
    void SaveToEnvironment();
    // Animation event.
    void PlaySound();

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
