/*
 * Ties the lianas' Completed events to the story checkpoint and keeps the sound flag that lianas
 * set and leaves read. Its lists give a released liana the leaves to test and the lianas to
 * complete.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Lianas/TempleLianaRoot.h"

#include "Chapters/Chapter10/Stories/TempleStory/Lianas/TempleLiana.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void TempleLianaRoot::OnStart() {
    checkpoint = FindCheckpoint(GameController::Instance().CheckpointService(), checkpointName, *this);
    for (const auto& handle : lianas) {
        if (auto* liana = handle.Get()) {
            subscriptions.Add(liana->Completed.Subscribe([this](void*, const Engine::EventArgs&) { OnCompleted(); }));
        }
    }
}

// Drops the handlers that captured this.
void TempleLianaRoot::OnDestroy() { subscriptions.Clear(); }

void TempleLianaRoot::OnCompleted() {
    const auto* progress = GameController::Instance().PlayerProgressService();
    // A resting liana keeps raising Completed, so this test stops the checkpoint from being
    // reached again once progress records it.
    if (progress && !progress->HasReached(checkpointName)) ReachStoryCheckpoint(checkpoint);
}

void TempleLianaRoot::PlaySound() {
    if (soundWasPlayed) return;
    // Set whether or not a sound is assigned, because the leaves wait for this flag before they
    // ease open.
    soundWasPlayed = true;
    PlayIfSet(branchesSound.Get());
}

void TempleLianaRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleLianaRoot>("TempleLianaRoot")
        .Field("checkpointName", &TempleLianaRoot::checkpointName)
        .Field("leaves", &TempleLianaRoot::leaves)
        .Field("lianas", &TempleLianaRoot::lianas)
        .Field("branchesSound", &TempleLianaRoot::branchesSound);
}

}  // namespace Game
