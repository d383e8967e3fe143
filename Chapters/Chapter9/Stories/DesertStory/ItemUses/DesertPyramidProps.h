#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Interaction/HeldAnimationTransaction.h"

#include <string>

namespace Engine {
class Animator;
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// A trapdoor opened with an item: the item is taken and the checkpoint reached when the opening
// animation ends.
class DesertMummyTrapdoor : public Engine::Component {
public:
    static constexpr const char* OpenTrigger = "Open";

    std::string checkpointName;
    std::string itemName;
    // Optional.
    Engine::Handle<SoundManager> lockSound;
    Engine::Handle<SoundManager> doorSound;

    // Animation events.
    void Finish();
    void PlayLockSound();
    void PlayDoorSound();

    void OnStart() override;
    void OnPointerUp() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
    Engine::Handle<Engine::Animator> animator;
    HeldAnimationTransaction animTransaction;
};

// One of the sphinx's two eyes: each takes its crystal in its own scene; once both are given the
// sphinx wakes and the game moves to the final room scene.
class DesertObjectToSphinx : public Engine::Component {
public:
    static constexpr const char* baguetteItemName = "PurpleCrystal";
    static constexpr const char* crystalItemName = "Crystal";

    std::string finalCheckpointName;
    std::string baguetteCheckpointName;
    std::string crystalCheckpointName;
    // Engine scene names of the two eyes' scenes; a room-scene name for the final scene.
    std::string crystalSceneName;
    std::string baguetteSceneName;
    std::string finalSceneName;

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
    std::string currentSceneName;
};

// The barrier that takes the red and the blue scarab; with both placed it rises once and shows
// its navigation hotspot.
class DesertScarabsPlaceDown : public Engine::Component {
public:
    static constexpr const char* ENV_KEY = "Pyramid Raise Barrier Near Camel";
    static constexpr const char* AlreadyRaisedTrigger = "AlreadyRaised";
    static constexpr const char* RaiseTrigger = "Raise";

    std::string redScarabCheckpointName;
    std::string blueScarabCheckpointName;
    std::string redScarabItemName;
    std::string blueScarabItemName;
    Engine::Handle<Engine::GameObject> navigator;
    // Optional.
    Engine::Handle<SoundManager> raiseSound;

    bool CanPress() const { return canPress; }

    // Animation events.
    void Finish();
    void PlaySound();

    void OnStart() override;
    void OnPointerUp() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void InitializeState();
    void DoUnclickable();
    void ShallPass();
    void SetStateToEnvironment() const;
    bool BothPlaced() const;
    void ShowNavigator(bool shown);

    DesertServices services;
    Engine::Handle<Engine::Animator> animator;
    bool canPress = true;
    HeldAnimationTransaction animTransaction;
};

}  // namespace Game
