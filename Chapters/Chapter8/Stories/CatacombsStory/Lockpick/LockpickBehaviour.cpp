/*
 * Runs a lock of numbered pins that must be picked in correctOrder. A pin's press goes through
 * Pin_Clicked to TryPicking, which records the pin and starts its animation; the clip's end event,
 * FinishPickingAnimation, then judges that pick and either resets the lock, waits for the next pin
 * or starts the closing sequence. isAnimPlaying is shared by all these steps and blocks new picks
 * from a trigger until the matching finish event, so both clips must raise their events.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Lockpick/LockpickBehaviour.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsPropServices.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <algorithm>

namespace Game {

void PinButtonBehaviour::OnPointerDown() { Clicked.Raise(this, Engine::EventArgs{}); }

void PinButtonBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PinButtonBehaviour>("PinButtonBehaviour");
}

void LockpickBehaviour::OnStart() {
    for (const auto& handle : pinsButtons) {
        if (auto* pin = handle.Get()) {
            clicked.push_back(pin->Clicked.Subscribe([this](void* sender, const Engine::EventArgs& e) { Pin_Clicked(sender, e); }));
        }
    }
}

// The sender is matched by address against the pins, and its index becomes a number from 1: the
// pin at index 0 is pin 1. A sender that is not in the list is ignored.
void LockpickBehaviour::Pin_Clicked(void* sender, const Engine::EventArgs&) {
    for (size_t i = 0; i < pinsButtons.size(); ++i) {
        if (pinsButtons[i].Get() == sender) {
            TryPicking(static_cast<int>(i) + 1);
            return;
        }
    }
}

void LockpickBehaviour::OnDestroy() {
    clicked.clear();
    waitTransaction.FinishIfOpen();
}

void LockpickBehaviour::TryPicking(int pinNumber) {
    if (isAnimPlaying || isSolved) return;
    // A pin that is already down cannot be picked twice, so a second press neither counts as a
    // mistake nor replays its clip.
    if (std::find(currentlyPicked.begin(), currentlyPicked.end(), pinNumber) != currentlyPicked.end()) return;
    auto* animator = RequireAnimator(*this);
    // Without its animator no picking animation would ever end and free the lock.
    if (!animator) return;
    isAnimPlaying = true;
    currentlyPicked.push_back(pinNumber);
    animator->SetTrigger("Pick" + std::to_string(pinNumber));
}

// Only the newest pick is compared, because each earlier one passed this same test when its own
// animation ended. With correctOrder {2, 1, 3} and picks {2, 3}, k is 2 and correctOrder[1] = 1
// differs from 3, so the pick is wrong. The bounds make an empty or overlong list count as wrong.
bool LockpickBehaviour::WasLastCorrect() const {
    const size_t k = currentlyPicked.size();
    return k >= 1 && k <= correctOrder.size() && correctOrder[k - 1] == currentlyPicked[k - 1];
}

void LockpickBehaviour::ResetLock() {
    auto* animator = RequireAnimator(*this);
    if (!animator) {
        // With no reset clip there is no FinishResetAnimation to drop the picks, so they are
        // dropped here.
        currentlyPicked.clear();
        return;
    }
    isAnimPlaying = true;
    animator->SetTrigger("Reset");
}

void LockpickBehaviour::FinishPickingAnimation() {
    // Cleared before the check, since ResetLock sets it again for the reset clip.
    isAnimPlaying = false;
    if (!WasLastCorrect()) {
        ResetLock();
    } else if (currentlyPicked.size() == correctOrder.size()) {
        // Set before the sequence starts, so presses during its wait are refused.
        isSolved = true;
        StartSequence(FinishPicking(TransitionDelay));
    }
}

void LockpickBehaviour::FinishResetAnimation() {
    // The picks stay listed until the reset clip ends, while isAnimPlaying keeps new ones out.
    currentlyPicked.clear();
    isAnimPlaying = false;
}

Engine::Sequence LockpickBehaviour::FinishPicking(float timeUntilTransition) {
    PlayFinishSound();
    waitTransaction.Open();
    co_await Engine::WaitForSeconds(timeUntilTransition);
    auto& controller = GameController::Instance();
    auto* progress = controller.PlayerProgressService();
    if (progress && !progress->HasReached(checkpointName)) {
        if (const auto* checkpoint = FindCheckpoint(controller.CheckpointService(), checkpointName, *this)) {
            progress->ReachCheckpoint(checkpoint);
        }
    }
    // Finished before the move, after the checkpoint has been handled.
    waitTransaction.Finish();
    MoveToRoomScene(targetSceneName);
}

void LockpickBehaviour::PlayPickSound() { PlayIfSet(pickSound.Get()); }
void LockpickBehaviour::PlayResetSound() { PlayIfSet(resetSound.Get()); }
void LockpickBehaviour::PlayFinishSound() { PlayIfSet(finishSound.Get()); }

void LockpickBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<LockpickBehaviour>("LockpickBehaviour")
        .Field("pinsButtons", &LockpickBehaviour::pinsButtons)
        .Field("correctOrder", &LockpickBehaviour::correctOrder)
        .Field("pickSound", &LockpickBehaviour::pickSound)
        .Field("resetSound", &LockpickBehaviour::resetSound)
        .Field("finishSound", &LockpickBehaviour::finishSound)
        .Field("checkpointName", &LockpickBehaviour::checkpointName)
        .Field("targetSceneName", &LockpickBehaviour::targetSceneName)
        .Method("FinishPickingAnimation", &LockpickBehaviour::FinishPickingAnimation)
        .Method("FinishResetAnimation", &LockpickBehaviour::FinishResetAnimation)
        .Method("PlayPickSound", &LockpickBehaviour::PlayPickSound)
        .Method("PlayResetSound", &LockpickBehaviour::PlayResetSound)
        .Method("PlayFinishSound", &LockpickBehaviour::PlayFinishSound);
}

}  // namespace Game
