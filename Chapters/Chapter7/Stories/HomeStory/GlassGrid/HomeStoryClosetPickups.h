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

class SoundManager;

// The marker and the eraser on the closet shelf, taken together by a tap.
class HomeStoryMarkerEraserPickup : public Engine::Component {
public:
    // Editor fields.
    std::string checkpointName;
    std::string eraserItemName;
    std::string markerItemName;
    Engine::Handle<SoundManager> soundManager;  // may be empty

    // Animation events of "PickUp".
    void FinishAnimation();
    void PlaySound();

    void OnPointerUpAsButton() override;
    void OnDestroy() override { transaction.FinishIfOpen(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    HeldAnimationTransaction transaction;
};

// A pick-up that takes itself, once, the first time its state is shown (the drawn grid comes
// out of the closet by itself).
class HomeStoryClosetGridPickup : public BufferedMonoBehaviour {
public:
    static constexpr const char* Key = "home story closet grid pickup";

    // Editor fields.
    std::string checkpointName;
    std::string itemName;
    Engine::Handle<SoundManager> soundManager;  // may be empty

    // Animation events of "PickUp".
    void FinishAnimation();
    void PlaySound();

    void BufferedOnStart() override;
    void OnDestroy() override { transaction.FinishIfOpen(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    HeldAnimationTransaction transaction;
};

}  // namespace Game
