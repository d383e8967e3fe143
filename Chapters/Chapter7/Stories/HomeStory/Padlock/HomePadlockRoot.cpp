/*
 * Turns ring events into the end of the padlock. Each Rotated event rebuilds the shown code and
 * compares it with correctCode; a match sets the trigger and opens a transaction, which
 * FinishAnimation closes before it raises Completed. The checkpoint component looks up the root on
 * its own game object and answers Completed with the checkpoint and then the room scene.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Padlock/HomePadlockRoot.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Chapters/Chapter7/Stories/HomeStory/Padlock/HomePadlockBlockRotation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "Framework/Navigation/RoomSceneChange.h"

namespace Game {

void HomePadlockRoot::OnStart() {
    for (const auto& rotation : rotations) {
        if (auto* ring = rotation.Get()) {
            subscriptions.Add(ring->Rotated.Subscribe([this](void*, const Engine::EventArgs&) { OnRotated(); }));
        }
    }
}

void HomePadlockRoot::OnDestroy() {
    subscriptions.Clear();
    // Closes a transaction whose animation was cut short by the destruction; Completed is not
    // raised here.
    animTransaction.FinishIfOpen();
}

std::string HomePadlockRoot::CurrentCode() const {
    std::string code;
    for (const auto& rotation : rotations) {
        const auto* ring = rotation.Get();
        const auto* symbol = ring ? ring->GetCurrentSymbol() : nullptr;
        // A ring without symbols adds nothing, so rings showing 4, none and 2 read "42". A symbol
        // with empty text still adds a '\0'.
        if (symbol) code += symbol->Symbol();
    }
    return code;
}

void HomePadlockRoot::OnRotated() {
    if (CurrentCode() == correctCode) StartAnimation();
}

// Also registered by name, and a call through that name skips the code comparison.
void HomePadlockRoot::StartAnimation() {
    if (animTransaction.IsOpen()) return;  // "Green" is already playing
    auto* animator = RequireAnimator(*this);
    if (!animator) {
        Completed.Raise(this, Engine::EventArgs{});  // nothing would end the animation
        return;
    }
    animator->SetTrigger(GreenTrigger);
    animTransaction.Open();
}

void HomePadlockRoot::FinishAnimation() {
    // An animation event that comes without an open transaction, or a second time, raises nothing.
    if (!animTransaction.IsOpen()) return;
    animTransaction.Finish();
    Completed.Raise(this, Engine::EventArgs{});
}

void HomePadlockRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomePadlockRoot>("HomePadlockRoot")
        .Field("correctCode", &HomePadlockRoot::correctCode)
        .Field("rotations", &HomePadlockRoot::rotations)
        .Method("StartAnimation", &HomePadlockRoot::StartAnimation)
        .Method("FinishAnimation", &HomePadlockRoot::FinishAnimation);
}

void HomePadlockCheckpoint::OnStart() {
    auto* root = GetComponent<HomePadlockRoot>();
    if (!root) {
        Engine::Log::Warning("'{0}' has no padlock beside its checkpoint; the padlock cannot be opened.",
                             GetGameObject().Name());
        // The rings still turn and "Green" can still play, but nothing here follows it.
        return;
    }
    completed = root->Completed.Subscribe([this](void*, const Engine::EventArgs&) {
        ReachStoryCheckpoint(checkpointName, *this);
        ChangeToRoomScene(sceneName, *this);
    });
}

void HomePadlockCheckpoint::PlaySound() { PlayIfSet(openSound.Get()); }

void HomePadlockCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomePadlockCheckpoint>("HomePadlockCheckpoint")
        .Field("checkpointName", &HomePadlockCheckpoint::checkpointName)
        .Field("sceneName", &HomePadlockCheckpoint::sceneName)
        .Field("openSound", &HomePadlockCheckpoint::openSound)
        .Method("PlaySound", &HomePadlockCheckpoint::PlaySound);
}

}  // namespace Game
