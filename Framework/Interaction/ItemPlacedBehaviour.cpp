/*
 * Two tap targets that take the item selected in the inventory: ItemPlacedBehaviour accepts one
 * item, ItemsPlacedBehaviour a list in which item i belongs to checkpoint i. Both look their
 * checkpoints up once in OnStart. A tap with a fitting item goes to Place, which spends the item
 * and reaches the checkpoint; any other tap on a working target answers with sound, picture and
 * remark. The small helpers above the classes skip empty handles for both.
 */
#include "Framework/Interaction/ItemPlacedBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Hud/StoryTexts/PopUpStory.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {
namespace {

void Play(const Engine::Handle<SoundManager>& sound) {
    if (auto* manager = sound.Get()) manager->PlaySound();
}

void Show(const Engine::Handle<PopUpStory>& picture) {
    if (auto* story = picture.Get()) story->ShowStoryImage();
}

void Display(const Engine::Handle<StaticStoryText>& remark) {
    if (auto* text = remark.Get()) text->DisplayText();
}

// Uses the selected item up and reaches the checkpoint; a checkpoint the story lacks keeps the item.
void Place(const Engine::Component& owner, InventoryService& inventory, PlayerProgressService* progress,
           const ItemDefinition& item, const Checkpoint* checkpoint, const std::string& checkpointName) {
    // Checked before anything changes, so the item is not spent without progress in return. A
    // missing progress service ends in the same warning as an unknown checkpoint.
    if (!checkpoint || !progress) {
        WarnUnknownCheckpoint(checkpointName, owner);
        return;
    }
    // Removed first, so the item has already been taken out when the checkpoint is reached.
    inventory.RemoveItem(&item);
    progress->ReachCheckpoint(checkpoint);
}

}  // namespace

void ItemPlacedBehaviour::OnStart() {
    auto& controller = GameController::Instance();
    playerProgressService = controller.PlayerProgressService();
    checkpointService = controller.CheckpointService();
    inventory = controller.InventoryService();
    // May be null; nothing is reported here, and the warning comes from Place when the fitting
    // item is used.
    checkpoint = checkpointService ? checkpointService->Find(checkpointName) : nullptr;
}

void ItemPlacedBehaviour::OnPointerUp() {
    const auto* selected = SelectedItemDefinition(inventory);
    // No selection counts the same as a wrong one: with itemName "Key", both an empty hand and a
    // selected "Rope" get the remark.
    if (!selected || selected->Name != itemName) {
        ShowEnvironment();
        return;
    }
    Place(*this, *inventory, playerProgressService, *selected, checkpoint, checkpointName);
}

// Each of the three parts is optional and independent, so an empty handle leaves out only its own
// part. The remark can also be refused while the story panel is in use.
void ItemPlacedBehaviour::ShowEnvironment() {
    PlaySound();
    ShowPopupStory();
    ShowStoryText();
}

void ItemPlacedBehaviour::PlaySound() { Play(soundManager); }
void ItemPlacedBehaviour::ShowPopupStory() { Show(popUpStory); }
void ItemPlacedBehaviour::ShowStoryText() { Display(storyText); }

void ItemPlacedBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ItemPlacedBehaviour>("ItemPlacedBehaviour")
        .Field("itemName", &ItemPlacedBehaviour::itemName)
        .Field("checkpointName", &ItemPlacedBehaviour::checkpointName)
        .Field("popUpStory", &ItemPlacedBehaviour::popUpStory)
        .Field("soundManager", &ItemPlacedBehaviour::soundManager)
        .Field("storyText", &ItemPlacedBehaviour::storyText)
        .Method("ShowEnvironment", &ItemPlacedBehaviour::ShowEnvironment)
        .Method("PlaySound", &ItemPlacedBehaviour::PlaySound)
        .Method("ShowPopupStory", &ItemPlacedBehaviour::ShowPopupStory)
        .Method("ShowStoryText", &ItemPlacedBehaviour::ShowStoryText);
}

void ItemsPlacedBehaviour::OnStart() {
    // The lists are paired by index, so three items with two checkpoints would let index 2 run
    // past the end. On a mismatch the component stays unbound and ignores taps.
    if (itemNames.size() != checkpointNames.size()) {
        Engine::Log::Warning(CountMismatchWarning, itemNames.size(), checkpointNames.size());
        return;
    }
    bound = true;
    auto& controller = GameController::Instance();
    playerProgressService = controller.PlayerProgressService();
    checkpointService = controller.CheckpointService();
    inventory = controller.InventoryService();
    // Emptied first so that another start rebuilds the list instead of appending to it.
    checkpoints.clear();
    for (const auto& name : checkpointNames) {
        // A checkpoint that is not found is stored as null, not left out, to keep the indexes
        // paired: if the second of three is unknown, the third must still be at index 2.
        checkpoints.push_back(checkpointService ? checkpointService->Find(name) : nullptr);
    }
}

int ItemsPlacedBehaviour::GetIndex(const std::string& itemName) const {
    for (size_t i = 0; i < itemNames.size(); ++i) {
        // The first match wins, so when an item name is listed twice the second checkpoint is not
        // reached through this list.
        if (itemNames[i] == itemName) return static_cast<int>(i);
    }
    return -1;
}

void ItemsPlacedBehaviour::OnPointerUp() {
    if (!bound) return;
    const auto* selected = SelectedItemDefinition(inventory);
    const int index = selected ? GetIndex(selected->Name) : -1;
    // An index of -1 stands for both no selection and an unlisted item, and has to be caught
    // before it is used as a subscript.
    if (index < 0) {
        PlaySound();
        ShowPopupStory();
        ShowStoryText();
        return;
    }
    // The index fits all three lists because OnStart compared their sizes; itemNames and
    // checkpointNames must not be resized afterwards.
    Place(*this, *inventory, playerProgressService, *selected, checkpoints[index], checkpointNames[index]);
}

void ItemsPlacedBehaviour::PlaySound() { Play(soundManager); }
void ItemsPlacedBehaviour::ShowPopupStory() { Show(popUpStory); }
void ItemsPlacedBehaviour::ShowStoryText() { Display(staticStoryText); }

// The remark is registered as staticStoryText here but as storyText in ItemPlacedBehaviour, so the
// two field names are not interchangeable in scene data.
void ItemsPlacedBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ItemsPlacedBehaviour>("ItemsPlacedBehaviour")
        .Field("itemNames", &ItemsPlacedBehaviour::itemNames)
        .Field("checkpointNames", &ItemsPlacedBehaviour::checkpointNames)
        .Field("popUpStory", &ItemsPlacedBehaviour::popUpStory)
        .Field("soundManager", &ItemsPlacedBehaviour::soundManager)
        .Field("staticStoryText", &ItemsPlacedBehaviour::staticStoryText)
        .Method("PlaySound", &ItemsPlacedBehaviour::PlaySound)
        .Method("ShowPopupStory", &ItemsPlacedBehaviour::ShowPopupStory)
        .Method("ShowStoryText", &ItemsPlacedBehaviour::ShowStoryText);
}

}  // namespace Game
