#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

struct Checkpoint;
class CheckpointService;
class InventoryService;
class PlayerProgressService;
class PopUpStory;
class SoundManager;
class StaticStoryText;

// An object that takes an item when a tap on it is released with that item selected: the item is
// used up and the checkpoint reached. A missing or wrong item is answered by the sound, the story
// picture and the remark that are set.
class ItemPlacedBehaviour : public Engine::Component {
public:
    std::string itemName;
    std::string checkpointName;
    // Each may be empty.
    Engine::Handle<PopUpStory> popUpStory;
    Engine::Handle<SoundManager> soundManager;
    Engine::Handle<StaticStoryText> storyText;

    void ShowEnvironment();
    void PlaySound();
    void ShowPopupStory();
    void ShowStoryText();

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    PlayerProgressService* playerProgressService = nullptr;
    CheckpointService* checkpointService = nullptr;
    const Checkpoint* checkpoint = nullptr;
    InventoryService* inventory = nullptr;
};

// The same for several accepted items: the i-th of itemNames reaches the i-th of checkpointNames.
class ItemsPlacedBehaviour : public Engine::Component {
public:
    static constexpr const char* CountMismatchWarning = "Something went wrong! There are {0} items and {1} checkpoints.";

    std::vector<std::string> itemNames;
    std::vector<std::string> checkpointNames;
    // Each may be empty.
    Engine::Handle<PopUpStory> popUpStory;
    Engine::Handle<SoundManager> soundManager;
    Engine::Handle<StaticStoryText> staticStoryText;

    // The first index of the item in itemNames, or -1.
    int GetIndex(const std::string& itemName) const;
    void PlaySound();
    void ShowPopupStory();
    void ShowStoryText();

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // False when the two lists differ in length: the taps then do nothing.
    bool bound = false;
    PlayerProgressService* playerProgressService = nullptr;
    CheckpointService* checkpointService = nullptr;
    // Parallel to checkpointNames; nullptr where the story lacks the checkpoint.
    std::vector<const Checkpoint*> checkpoints;
    InventoryService* inventory = nullptr;
};

}  // namespace Game
