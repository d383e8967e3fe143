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
class InventoryService;
class PlayerProgressService;
class SoundManager;
class StaticStoryText;
struct ItemDefinition;

// A character that wants one item: tapped with it selected it plays its animation, at whose end the
// item is used up, the checkpoint reached and another room scene shown; any other tap gets a remark.
class MiroGivePotionBehaviour : public Engine::Component {
public:
    std::string itemName;
    std::string checkpointName;
    std::string triggerName;
    // A room-scene name of the current room.
    std::string targetScene;
    // May be empty.
    Engine::Handle<SoundManager> swallowSound1;
    Engine::Handle<SoundManager> swallowSound2;
    Engine::Handle<StaticStoryText> storyText;

    // Animation events.
    void FinishAnimation();
    void PlaySwallowSound1();
    void PlaySwallowSound2();

    void OnStart() override;
    void OnPointerDown() override;
    void OnDestroy() override { transaction.FinishIfOpen(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ShowStoryText();

    PlayerProgressService* playerProgressService = nullptr;
    CheckpointService* checkpointService = nullptr;
    InventoryService* inventory = nullptr;
    Engine::Handle<Engine::Animator> animator;
    const ItemDefinition* givenItem = nullptr;
    HeldAnimationTransaction transaction;
};

}  // namespace Game
