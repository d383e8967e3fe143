/*
 * Restores, records and judges the order in which the door's bricks are pressed. At start it
 * subscribes to each brick and rebuilds the pressed list from environment storage. From then on
 * each press is appended to that list, saved and, once the count matches the correct order,
 * judged. The verdict only sets an animator trigger; the outcome itself comes through ResetPuzzle
 * and FinishPuzzle, which are registered by name for the animation to call.
 */
#include "Chapters/Chapter10/Stories/TempleStory/DoorBricks/TempleDoorBrickRoot.h"

#include "Chapters/Chapter10/Stories/TempleStory/DoorBricks/TempleDoorBrick.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleValues.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <algorithm>

namespace Game {

void TempleDoorBrickRoot::OnStart() {
    // Looked up before the state is loaded, because loading a finished sequence may have to reach
    // this checkpoint.
    checkpoint = FindCheckpoint(GameController::Instance().CheckpointService(), checkpointName, *this);
    for (const auto& handle : bricks) {
        auto* brick = handle.Get();
        if (!brick) continue;
        // The callback captures this object and the brick by raw pointer, so OnDestroy has to
        // clear the subscriptions.
        subscriptions.Add(brick->Pressed.Subscribe([this, brick](void*, const TempleBrickEventArgs&) { OnPressed(*brick); }));
    }
    LoadStateFromEnvironment();
}

void TempleDoorBrickRoot::OnDestroy() {
    subscriptions.Clear();
    // Closes the transaction when the object goes away before the "Finish" animation has called
    // FinishPuzzle.
    animTransaction.FinishIfOpen();
}

// Searches by child path, not through the bricks list, so a stored name resolves only while a
// child of "Bricks" still carries it and has the component.
TempleDoorBrick* TempleDoorBrickRoot::FindBrick(const std::string& name) const {
    auto* found = GetTransform().Find("Bricks/" + name);
    return found ? found->GetGameObject().GetComponent<TempleDoorBrick>() : nullptr;
}

// Compares by name and position, since stored state holds names only; OnPressed compares the
// objects themselves. An empty handle in the correct order makes the answer false.
bool TempleDoorBrickRoot::IsCorrect(const std::vector<std::string>& names) const {
    if (names.size() != correctBricks.size()) return false;
    for (size_t i = 0; i < names.size(); ++i) {
        const auto* brick = correctBricks[i].Get();
        if (!brick || brick->GetGameObject().Name() != names[i]) return false;
    }
    return true;
}

void TempleDoorBrickRoot::LoadStateFromEnvironment() {
    // Starts as the names of all present bricks; restored ones are taken out below, and whatever
    // remains is initialized as unpressed.
    brickNames.clear();
    for (const auto& brick : bricks) {
        if (brick.Get()) brickNames.push_back(brick->GetGameObject().Name());
    }
    auto* storage = GameController::Instance().EnvironmentStorage();
    const auto stored = StoredValue::Text(storage, key);
    if (stored) {
        const auto names = SplitValue(*stored, separator);
        if (names.size() >= correctBricks.size()) {
            // A full sequence: the finished door, or a wrong one whose reset was cut short.
            const bool correct = IsCorrect(names);
            // At start no brick is in the pressed list yet, so this mainly overwrites the stored
            // sequence with an empty one, and the next load does not meet a full sequence again. A
            // wrong sequence then falls through to the loop that initializes each brick as
            // unpressed.
            ResetPuzzle();
            if (correct) {
                auto* progress = GameController::Instance().PlayerProgressService();
                // The sequence is saved at the last press but the checkpoint is reached only at
                // the animation's end, so leaving in between is made up for here.
                if (progress && checkpoint && !progress->HasReached(checkpoint->Name)) ReachStoryCheckpoint(checkpoint);
                return;
            }
        } else {
            for (const auto& name : names) {
                brickNames.erase(std::remove(brickNames.begin(), brickNames.end(), name), brickNames.end());
                auto* brick = FindBrick(name);
                // An unknown name ends the restore, as later presses would lose their place in the
                // order. With "A_X_B" stored and no brick X, A is pressed and B stays in
                // brickNames, to be initialized as unpressed.
                if (!brick) break;
                brick->Initialize(TempleBrickState::PRESSED);
                pressedBricks.push_back(brick);
            }
        }
    }
    for (const auto& name : brickNames) {
        if (auto* brick = FindBrick(name)) brick->Initialize(TempleBrickState::UNPRESSED);
    }
}

void TempleDoorBrickRoot::SaveStateToEnvironment() const {
    std::vector<std::string> names;
    for (const auto* brick : pressedBricks) names.push_back(brick->GetGameObject().Name());
    if (auto* storage = GameController::Instance().EnvironmentStorage()) storage->Set(key, JoinValues(names, separator));
}

void TempleDoorBrickRoot::OnPressed(TempleDoorBrick& brick) {
    pressedBricks.push_back(&brick);
    SaveStateToEnvironment();
    // Also returns when more bricks are pressed than the order holds, so a press during the
    // closing animation sets no second trigger.
    if (pressedBricks.size() != correctBricks.size()) return;
    bool correct = true;
    for (size_t i = 0; i < pressedBricks.size(); ++i) correct = correct && pressedBricks[i] == correctBricks[i].Get();
    auto* animator = RequireAnimator(*this);
    if (!animator) return;
    if (correct) {
        animator->SetTrigger("Finish");
        // Held open until FinishPuzzle, or until OnDestroy if that comes first.
        animTransaction.Open();
    } else {
        animator->SetTrigger("Reset");
    }
}

void TempleDoorBrickRoot::ResetPuzzle() {
    // The bricks must be reset before the list is cleared, and the save must follow the clearing
    // so that an empty sequence is stored.
    for (auto* brick : pressedBricks) brick->ResetBrickState();
    pressedBricks.clear();
    SaveStateToEnvironment();
}

void TempleDoorBrickRoot::FinishPuzzle() {
    ReachStoryCheckpoint(checkpoint);
    animTransaction.Finish();
}

void TempleDoorBrickRoot::PlayDoorSound() { PlayIfSet(doorSound.Get()); }

void TempleDoorBrickRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleDoorBrickRoot>("TempleDoorBrickRoot")
        .Field("bricks", &TempleDoorBrickRoot::bricks)
        .Field("correctBricks", &TempleDoorBrickRoot::correctBricks)
        .Field("checkpointName", &TempleDoorBrickRoot::checkpointName)
        .Field("doorSound", &TempleDoorBrickRoot::doorSound)
        .Method("ResetPuzzle", &TempleDoorBrickRoot::ResetPuzzle)
        .Method("FinishPuzzle", &TempleDoorBrickRoot::FinishPuzzle)
        .Method("PlayDoorSound", &TempleDoorBrickRoot::PlayDoorSound);
}

}  // namespace Game
