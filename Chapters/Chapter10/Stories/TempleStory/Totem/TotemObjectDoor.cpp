/*
 * Moves one door between closed and opened, keeping an animation trigger, a state field and a
 * stored value in step. At start the stored value picks an idle pose. Later OpenDoor and CloseDoor
 * play the movement, and the animation's end events raise Finished, on which the totem unlocks its
 * segments. While the state is opened, a tap with the right item selected hands that item over for
 * the checkpoint.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemObjectDoor.h"

#include "Chapters/Chapter10/Stories/TempleStory/TempleHandOver.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void TotemObjectDoor::OnStart() {
    if (auto* own = RequireAnimator(*this)) animator = *own;
    auto& game = GameController::Instance();
    checkpoint = FindCheckpoint(game.CheckpointService(), checkpointName, *this);
    auto* storage = game.EnvironmentStorage();
    InitializeDoor(StoredValue::Text(storage, envKey).value_or(""));
}

void TotemObjectDoor::SetTrigger(const char* trigger) const {
    if (auto* own = animator.Get()) own->SetTrigger(trigger);
}

// Uses the idle triggers and writes nothing back, as it restores a state and does not change it.
// Any text other than OPENED_STATE counts as closed, so a door with nothing stored starts closed.
void TotemObjectDoor::InitializeDoor(const std::string& value) {
    if (value == OPENED_STATE) {
        SetTrigger("OpenIdle");
        totemDoor = TotemDoor::OPENED;
    } else {
        SetTrigger("CloseIdle");
        totemDoor = TotemDoor::CLOSED;
    }
}

// The state changes when the movement starts, not when it ends, so the totem sees an opened door
// at once and the stored value is right even if the animation is cut short.
void TotemObjectDoor::OpenDoor() {
    SetTrigger("Open");
    totemDoor = TotemDoor::OPENED;
    SaveStateToEnvironment();
}

void TotemObjectDoor::CloseDoor() {
    SetTrigger("Close");
    totemDoor = TotemDoor::CLOSED;
    SaveStateToEnvironment();
}

void TotemObjectDoor::SaveStateToEnvironment() const {
    if (auto* storage = GameController::Instance().EnvironmentStorage()) {
        storage->Set(envKey, totemDoor == TotemDoor::OPENED ? OPENED_STATE : CLOSED_STATE);
    }
}

void TotemObjectDoor::OnPointerUp() {
    if (totemDoor != TotemDoor::OPENED) return;
    const auto* selected = SelectedItemDefinition(GameController::Instance().InventoryService());
    if (selected && selected->Name == itemName) ReachCheckpoint();
}

void TotemObjectDoor::ReachCheckpoint() { HandOverForCheckpoint(itemName, checkpoint); }

// The totem keeps its segments locked until this event comes, so the opening animation has to call
// it.
void TotemObjectDoor::FinishOpen() { Finished.Raise(this, Engine::EventArgs{}); }

// Raises the same event as FinishOpen, as the totem only needs to know that the movement is over.
void TotemObjectDoor::FinishClose() { Finished.Raise(this, Engine::EventArgs{}); }

void TotemObjectDoor::PlaySound() {
    if (auto* sound = scrapeSound.Get()) sound->PlaySound();
}

void TotemObjectDoor::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TotemObjectDoor>("TotemObjectDoor")
        .Field("type", &TotemObjectDoor::type)
        .Field("itemName", &TotemObjectDoor::itemName)
        .Field("checkpointName", &TotemObjectDoor::checkpointName)
        .Field("envKey", &TotemObjectDoor::envKey)
        .Field("scrapeSound", &TotemObjectDoor::scrapeSound)
        .Method("FinishOpen", &TotemObjectDoor::FinishOpen)
        .Method("FinishClose", &TotemObjectDoor::FinishClose)
        .Method("PlaySound", &TotemObjectDoor::PlaySound);
}

}  // namespace Game
