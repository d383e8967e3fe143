/*
 * Runs the answer to a tap on the check button. The tap compares the wheels with the lock's code
 * and sets an animator trigger; what follows comes from animation events calling the Finish and
 * Play methods. isPlayingAnim is set before the trigger and cleared only by the two Finish
 * methods, so both clips must call theirs or the button takes no more taps. On success the
 * animation transaction stays open until FinishCorrectAnimation or OnDestroy.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherValidation.h"

#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherRoot.h"
#include "Chapters/Chapter10/Stories/TempleStory/Cipher/TempleCipherSymbols.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"

namespace Game {

void TempleCipherValidation::OnStart() {
    checkpoint = FindCheckpoint(GameController::Instance().CheckpointService(), checkpointName, *this);
    if (auto* own = RequireAnimator(*this)) animator = *own;
}

// Covers removal in the middle of the "Correct" animation, before FinishCorrectAnimation has run.
void TempleCipherValidation::OnDestroy() { animationTransaction.FinishIfOpen(); }

bool TempleCipherValidation::IsCurrentCodeCorrect() const {
    const auto* lock = root.Get();
    if (!lock) return false;
    for (const auto& cipher : lock->Ciphers()) {
        // A turning wheel advances its index only after a symbol's last small step, so the code
        // read now could still be the old one.
        if (cipher.Get() && !cipher->CanRotate()) return false;
    }
    return DisplayedCipherCode(lock->Ciphers()) == lock->CorrectCode();
}

void TempleCipherValidation::OnPointerUpAsButton() {
    if (isPlayingAnim) return;
    auto* own = animator.Get();
    // Without an animator no end event would ever give the button back.
    if (!own) return;
    isPlayingAnim = true;
    if (!IsCurrentCodeCorrect()) {
        own->SetTrigger("Wrong");
        return;
    }
    own->SetTrigger("Correct");
    animationTransaction.Open();
}

void TempleCipherValidation::FinishWrongAnimation() { isPlayingAnim = false; }

void TempleCipherValidation::FinishCorrectAnimation() {
    isPlayingAnim = false;
    // The checkpoint is reached while the transaction is still open, and the scene change waits
    // until it is closed.
    ReachStoryCheckpoint(checkpoint);
    animationTransaction.FinishIfOpen();
    ChangeToRoomScene(sceneName, *this);
}

void TempleCipherValidation::PlayWrongSound() {
    if (auto* sound = wrongSound.Get()) sound->PlaySound();
}

void TempleCipherValidation::PlayCorrectSound() {
    if (auto* sound = correctSound.Get()) sound->PlaySound();
}

void TempleCipherValidation::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleCipherValidation>("TempleCipherValidation")
        .Field("root", &TempleCipherValidation::root)
        .Field("checkpointName", &TempleCipherValidation::checkpointName)
        .Field("sceneName", &TempleCipherValidation::sceneName)
        .Field("wrongSound", &TempleCipherValidation::wrongSound)
        .Field("correctSound", &TempleCipherValidation::correctSound)
        .Method("FinishWrongAnimation", &TempleCipherValidation::FinishWrongAnimation)
        .Method("FinishCorrectAnimation", &TempleCipherValidation::FinishCorrectAnimation)
        .Method("PlayWrongSound", &TempleCipherValidation::PlayWrongSound)
        .Method("PlayCorrectSound", &TempleCipherValidation::PlayCorrectSound);
}

}  // namespace Game
