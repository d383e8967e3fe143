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

// The boar once its teeth are right: the first showing opens the cabin door ("Open", under an
// animation transaction) and then moves the player to `sceneName`; later showings play "Idle".
class TempleBoarSolved : public BufferedMonoBehaviour {
public:
    static constexpr const char* envKey = "cabin boar door";
    static constexpr const char* DoneMarker = "DONE";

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
    HeldAnimationTransaction animTransaction;
};

}  // namespace Game
