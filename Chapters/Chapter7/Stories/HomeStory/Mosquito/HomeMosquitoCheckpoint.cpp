/*
 * Controls the mosquito hunt, from the taps on the mosquitos to the final scene change. While the
 * scene has no frog, a tap with the wanted item selected uses it up and reaches the frog
 * checkpoint. With a frog present and that checkpoint reached, a tap raises Pressed, which starts
 * the frog's catch, and stores the mosquito as eaten. The frog calls ReachMosquitosCheckpoint
 * after each catch, and the hunt ends once no uneaten mosquito is left.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/HomeMosquitoCheckpoint.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/HomeFrogEatsMosquito.h"
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/HomeMosquitoMovement.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Interaction/StoryLookups.h"
#include "Framework/Navigation/RoomSceneChange.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

// Without a progress service nothing counts as reached.
bool HomeMosquitoCheckpoint::Reached(const std::string& checkpointName) const {
    auto* progress = GameController::Instance().PlayerProgressService();
    return progress && progress->HasReached(checkpointName);
}

void HomeMosquitoCheckpoint::OnStart() {
    auto* environment = GameController::Instance().EnvironmentStorage();
    for (auto& handle : mosquitos) {
        auto* mosquito = handle.Get();
        if (!mosquito) continue;
        // Eaten on an earlier visit: it is removed and never subscribed to.
        if (StoredValue::Has(environment, mosquito->EnvKey())) {
            Engine::Destroy(mosquito->GetGameObject());
            continue;
        }
        // The cast from void* holds only if the mosquito passes itself as the sender, as a
        // HomeMosquitoMovement pointer.
        subscriptions.Add(mosquito->Buzzed.Subscribe([this](void* sender, const Engine::EventArgs&) {
            OnBuzzed(*static_cast<HomeMosquitoMovement*>(sender));
        }));
    }
    // A scene entered with every mosquito already eaten completes the hunt at once.
    if (!Reached(checkpointNameMosquito)) ReachMosquitosCheckpoint();
}

void HomeMosquitoCheckpoint::OnBuzzed(HomeMosquitoMovement& mosquito) {
    auto& controller = GameController::Instance();
    const auto frogs = Engine::World::Current().FindObjectsOfType<HomeFrogEatsMosquito>();
    if (frogs.empty()) {
        PlayIfSet(buzzSound.Get());
        auto* inventory = controller.InventoryService();
        const auto* selected = SelectedItemDefinition(inventory);
        if (!selected) {
            if (auto* text = storyText.Get()) text->DisplayText();
            return;
        }
        // A wrong item gets only the buzz; the remark is kept for a tap with nothing selected.
        if (selected->Name != itemName) return;
        inventory->RemoveItem(selected);
        ReachStoryCheckpoint(checkpointNameFrog, *this);
        return;
    }
    // Must come before the marker is stored: the frog ignores Pressed while animating, so a second
    // mosquito would be recorded as eaten yet fly on.
    if (frogs.front()->IsAnimating()) return;
    PlayIfSet(buzzSound.Get());
    if (!Reached(checkpointNameFrog)) return;
    Pressed.Raise(this, MosquitoEventArgs(&mosquito));
    // Stored at the tap, not at the end of the catch, so leaving the scene midway still counts the
    // mosquito as eaten.
    if (auto* environment = controller.EnvironmentStorage()) environment->Set(mosquito.EnvKey(), DeadMarker);
}

// Returns at the first mosquito that still exists and has no marker: with two of three marked, the
// third holds the hunt open. The marker is checked as well as the handle, so one just passed to
// Destroy does not block completion. An empty list completes at once.
void HomeMosquitoCheckpoint::ReachMosquitosCheckpoint() {
    auto* environment = GameController::Instance().EnvironmentStorage();
    for (auto& handle : mosquitos) {
        // A mosquito destroyed as eaten keeps its place in the list as an empty entry.
        const auto* mosquito = handle.Get();
        if (mosquito && (!environment || !StoredValue::Has(environment, mosquito->EnvKey()))) return;
    }
    ReachStoryCheckpoint(checkpointNameMosquito, *this);
    ChangeToRoomScene(sceneName, *this);
}

void HomeMosquitoCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeMosquitoCheckpoint>("HomeMosquitoCheckpoint")
        .Field("mosquitos", &HomeMosquitoCheckpoint::mosquitos)
        .Field("checkpointNameFrog", &HomeMosquitoCheckpoint::checkpointNameFrog)
        .Field("checkpointNameMosquito", &HomeMosquitoCheckpoint::checkpointNameMosquito)
        .Field("itemName", &HomeMosquitoCheckpoint::itemName)
        .Field("sceneName", &HomeMosquitoCheckpoint::sceneName)
        .Field("buzzSound", &HomeMosquitoCheckpoint::buzzSound)
        .Field("storyText", &HomeMosquitoCheckpoint::storyText)
        .Method("ReachMosquitosCheckpoint", &HomeMosquitoCheckpoint::ReachMosquitosCheckpoint);
}

}  // namespace Game
