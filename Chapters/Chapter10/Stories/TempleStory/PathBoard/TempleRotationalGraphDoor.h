#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Interaction/OneShotAnimation.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// The gate that opens with the path board: the first time it is shown in a story it plays "Move"
// under an animation transaction (its marker is stored at once); afterwards it shows "Idle". Its
// start has that side effect, so it is not placed in a buffered puzzle's waiting copies.
class TempleRotationalGraphDoor : public Engine::Component {
public:
    // Editor fields.
    std::string envKey;
    Engine::Handle<SoundManager> ropeSound;

    // Animation events.
    void FinishAnimation();
    void PlaySound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OneShotAnimation oneShot;
};

}  // namespace Game
