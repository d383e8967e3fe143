/*
 * Gathers the game services that the catacombs props need and wraps them in calls that do nothing,
 * or answer false, when progress or the inventory is absent. Props call Take at start and keep the
 * result, so later calls use the pointers fetched then. Two free helpers handle a refused tap and
 * a move to a scene of the current room.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsPropServices.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Interaction/StoryLookups.h"
#include "Framework/Navigation/NavigationGuard.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/Room.h"

namespace Game {

CatacombsPropServices CatacombsPropServices::Take() {
    auto& controller = GameController::Instance();
    // The values are matched by position, so their order must follow the order of the members they
    // fill.
    return {controller.PlayerProgressService(), controller.CheckpointService(), controller.InventoryService(),
            controller.ItemDefinitionService(), controller.EnvironmentStorage()};
}

const Checkpoint* CatacombsPropServices::Find(const std::string& checkpointName, const Engine::Component& owner) const {
    return FindCheckpoint(checkpoints, checkpointName, owner);
}

bool CatacombsPropServices::HasReached(const std::string& checkpointName) const {
    return progress && progress->HasReached(checkpointName);
}

void CatacombsPropServices::Reach(const Checkpoint* checkpoint) const {
    if (progress && checkpoint) progress->ReachCheckpoint(checkpoint);
}

// False when nothing is selected, so a tap with empty hands is treated like one with the wrong
// item.
bool CatacombsPropServices::SelectedIs(const std::string& itemName) const {
    const auto* selected = SelectedItemDefinition(inventory);
    return selected && selected->Name == itemName;
}

// Looks the item up among those owned, because RemoveItem needs its definition and callers have
// only a name. An item that is not owned is skipped.
void CatacombsPropServices::Remove(const std::string& itemName) const {
    const auto* owned = inventory ? inventory->FindOwned(itemName) : nullptr;
    if (owned && owned->ItemDefinition) inventory->RemoveItem(owned->ItemDefinition);
}

// The name must be defined in the story; an unknown one is logged with the prop's object name and
// nothing is added.
void CatacombsPropServices::Add(const std::string& itemName, const Engine::Component& owner) const {
    if (!inventory || !itemDefinitions) return;
    if (const auto* definition = itemDefinitions->Find(itemName)) {
        inventory->AddItem(definition);
    } else {
        Engine::Log::Warning("Item '{0}' of '{1}' is not defined in this story.", itemName, owner.GetGameObject().Name());
    }
}

void SayRefused(StaticStoryText* text, SoundManager* sound) {
    if (text) text->DisplayText();
    PlayIfSet(sound);
}

void MoveToRoomScene(const std::string& sceneName) {
    const Room* room = GameController::Instance().CurrentRoom();
    // With no current room, null is passed to the guard in place of a scene.
    NavigationGuard::MoveTo(room ? room->FindSceneByName(sceneName) : nullptr);
}

}  // namespace Game
