/*
 * Turns the solved lock into story progress and a change of room. It listens to the Completed
 * event of the cipher root on its own object, starts an animation and holds a transaction open
 * while that plays. The animation's closing event then reaches the checkpoint, ends the
 * transaction and moves to the target scene.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Cipher/CatacombsCipherCheckpoint.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Cipher/CatacombsCipher.h"
#include "Framework/Audio/SoundManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

void CatacombsCipherCheckpoint::OnStart() {
    services = CatacombsPropServices::Take();
    checkpoint = services.Find(checkpointName, *this);
    root = GetComponent<CatacombsCiphers>();
    if (auto* ciphers = root.Get()) {
        completed = ciphers->Completed.Subscribe([this](void* sender, const Engine::EventArgs& e) { OnCompleted(sender, e); });
    } else {
        WarnInert(*this, "cipher root on its object");
    }
}

void CatacombsCipherCheckpoint::OnDestroy() {
    completed.Reset();
    // Closes the transaction if the object goes away before the animation has ended.
    animTransaction.FinishIfOpen();
}

void CatacombsCipherCheckpoint::OnCompleted(void*, const Engine::EventArgs&) {
    // Completed can come again if the wheels return to the right code during the animation; the
    // repeat is ignored.
    if (isAnimating) return;
    isAnimating = true;
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("Correct");
    animTransaction.Open();
}

void CatacombsCipherCheckpoint::PlayCorrectCodeSound() { PlayIfSet(correctCodeSound.Get()); }

void CatacombsCipherCheckpoint::FinishAnimation() {
    // The checkpoint is reached and the transaction finished before the move, so neither step
    // depends on this object outlasting the scene.
    services.Reach(checkpoint);
    isAnimating = false;
    animTransaction.Finish();
    MoveToRoomScene(targetSceneName);
}

void CatacombsCipherCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    // The animation events find the two methods by these strings, so a renamed one has to change
    // in the animation as well.
    registry.Register<CatacombsCipherCheckpoint>("CatacombsCipherCheckpoint")
        .Field("checkpointName", &CatacombsCipherCheckpoint::checkpointName)
        .Field("targetSceneName", &CatacombsCipherCheckpoint::targetSceneName)
        .Field("correctCodeSound", &CatacombsCipherCheckpoint::correctCodeSound)
        .Method("PlayCorrectCodeSound", &CatacombsCipherCheckpoint::PlayCorrectCodeSound)
        .Method("FinishAnimation", &CatacombsCipherCheckpoint::FinishAnimation);
}

}  // namespace Game
