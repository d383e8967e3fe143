#pragma once

#include "Engine/Core/Handle.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"
#include "Framework/Interaction/OneShotAnimation.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// The boar once its teeth are right: the first showing opens the cabin door ("Open", under an
// animation transaction) and then moves the player to `sceneName`; later showings play "Idle".
class TempleBoarSolved : public BufferedMonoBehaviour {
public:
    static constexpr const char* envKey = "cabin boar door";

    // Editor fields.
    std::string sceneName;
    Engine::Handle<SoundManager> doorSound;

    // Animation events.
    void FinishAnimation();
    void PlaySound();

    void BufferedOnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

}  // namespace Game
