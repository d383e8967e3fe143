/*
 * Checks the order in which the gem bricks are pressed. A press switches all colliders off, and
 * the end of its animation decides what follows: the next press, a replay of the flicker sequence,
 * or the checkpoint. TempleGemLevels on the same object plays the sequence and switches the
 * colliders back on.
 */
#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemBrickRoot.h"

#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemBrick.h"
#include "Chapters/Chapter10/Stories/TempleStory/GemBricks/TempleGemLevels.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"

namespace Game {

void TempleGemBrickRoot::BufferedOnStart() {
    checkpoint = FindCheckpoint(GameController::Instance().CheckpointService(), checkpointName, *this);
    for (const auto& handle : bricks) {
        auto* brick = handle.Get();
        if (!brick) continue;
        subscriptions.Add(brick->Pressed.Subscribe([this](void*, const Engine::EventArgs&) { OnPressed(); }));
        subscriptions.Add(
            brick->Finished.Subscribe([this](void*, const GemBrickEventArgs& e) { OnFinished(e.brick); }));
    }
    // Comes after the subscriptions, so no press can be missed once the sequence enables the
    // bricks.
    if (auto* levels = GetComponent<TempleGemLevels>()) levels->PlayCurrentLevel();
}

// The handlers capture `this`, so they must be gone before the object is.
void TempleGemBrickRoot::OnDestroy() { subscriptions.Clear(); }

void TempleGemBrickRoot::EnableBricksColliders(bool value) const {
    for (const auto& brick : bricks) {
        if (brick.Get()) brick->EnableCollider(value);
    }
}

void TempleGemBrickRoot::FinishLevel() { EnableBricksColliders(true); }

void TempleGemBrickRoot::OnPressed() { EnableBricksColliders(false); }

void TempleGemBrickRoot::OnFinished(const TempleGemBrick* brick) {
    // The bounds test must come first: once the order is complete the index equals the size and
    // has no entry to read.
    const bool expected = currentBrickIdx < static_cast<int>(orderedBricks.size()) &&
                          orderedBricks[static_cast<size_t>(currentBrickIdx)].Get() == brick;
    if (!expected) {
        // The colliders stay off here; the replayed sequence enables them at its end.
        currentBrickIdx = 0;
        if (auto* levels = GetComponent<TempleGemLevels>()) levels->PlayCurrentLevel();
        return;
    }
    // For an order of three bricks the index goes 1, 2, 3. At 1 and 2 the colliders come back on
    // for the next press; at 3 the checkpoint is reached and they stay off.
    ++currentBrickIdx;
    if (currentBrickIdx < static_cast<int>(orderedBricks.size())) {
        EnableBricksColliders(true);
    } else {
        ReachStoryCheckpoint(checkpoint);
    }
}

void TempleGemBrickRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleGemBrickRoot, BufferedMonoBehaviour>("TempleGemBrickRoot")
        .Field("bricks", &TempleGemBrickRoot::bricks)
        .Field("orderedBricks", &TempleGemBrickRoot::orderedBricks)
        .Field("checkpointName", &TempleGemBrickRoot::checkpointName)
        .Method("FinishLevel", &TempleGemBrickRoot::FinishLevel);
}

}  // namespace Game
