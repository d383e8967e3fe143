/*
 * Plays the final door's opening under a transaction that opens with the trigger and is finished
 * by the animation's end event. That event also reaches the checkpoint, so progress waits for the
 * animation to run to its end.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemFinalDoor.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void TotemFinalDoor::BufferedOnStart() {
    auto* animator = RequireAnimator(*this);
    // Without an animator no end event would come to finish the transaction, so none is opened.
    if (!animator) return;
    animator->SetTrigger("Open");
    animTransaction.Open();
}

void TotemFinalDoor::FinishAnimation() {
    auto& game = GameController::Instance();
    auto* progress = game.PlayerProgressService();
    // When the opening plays again after the checkpoint was reached, only the transaction is left
    // to finish.
    if (progress && !progress->HasReached(checkpointName)) {
        if (const auto* checkpoint = FindCheckpoint(game.CheckpointService(), checkpointName, *this)) {
            progress->ReachCheckpoint(checkpoint);
        }
    }
    animTransaction.FinishIfOpen();
}

void TotemFinalDoor::PlaySound() {
    if (auto* sound = scrapeSound.Get()) sound->PlaySound();
}

// A door destroyed during its animation may get no end event, so an open transaction is finished
// here.
void TotemFinalDoor::OnDestroy() { animTransaction.FinishIfOpen(); }

void TotemFinalDoor::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TotemFinalDoor, BufferedMonoBehaviour>("TotemFinalDoor")
        .Field("checkpointName", &TotemFinalDoor::checkpointName)
        .Field("scrapeSound", &TotemFinalDoor::scrapeSound)
        .Method("FinishAnimation", &TotemFinalDoor::FinishAnimation)
        .Method("PlaySound", &TotemFinalDoor::PlaySound);
}

}  // namespace Game
