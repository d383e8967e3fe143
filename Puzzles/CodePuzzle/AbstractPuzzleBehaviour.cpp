/*
 * Gives code puzzles their shared base: subscriptions that can be ended by subscriber, an animator
 * for feedback, and flags and events around the correct and wrong animations.
 */
#include "Puzzles/CodePuzzle/AbstractPuzzleBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

void CodeSubscriptions::Add(Engine::Event<CodeEventArgs>& event, const void* subscriber, CodeHandler handler) {
    // The pointer serves purely as a key for Remove. The subscription is held next to it and goes
    // when the entry is erased.
    entries.emplace_back(subscriber, event.Subscribe(std::move(handler)));
}

void CodeSubscriptions::Remove(const void* subscriber) {
    // Searches from the newest entry and removes one per call, so a subscriber added twice must be
    // removed twice.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->first == subscriber) {
            // erase() needs a forward iterator, and base() points one element further on, hence
            // the step with next().
            entries.erase(std::next(it).base());
            return;
        }
    }
}

void AbstractPuzzleBehaviour::FindFeedbackAnimator() {
    if (auto* own = RequireAnimator(*this)) feedbackAnimator = *own;
}

void AbstractPuzzleBehaviour::SetFeedbackTrigger(const char* name) {
    // Without an animator the trigger is skipped silently.
    if (auto* own = feedbackAnimator.Get()) own->SetTrigger(name);
}

void AbstractPuzzleBehaviour::PlayCorrectAnimation() { playingCorrectAnimation = true; }

void AbstractPuzzleBehaviour::PlayWrongAnimation() { playingWrongAnimation = true; }

void AbstractPuzzleBehaviour::FinishCorrectAnimation() {
    playingCorrectAnimation = false;
    // The flag is already down when handlers run, so they see the animation as finished.
    CorrectAnimationFinished.Raise(this, Engine::EventArgs{});
}

void AbstractPuzzleBehaviour::FinishWrongAnimation() {
    playingWrongAnimation = false;
    WrongAnimationFinished.Raise(this, Engine::EventArgs{});
}

void AbstractPuzzleBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    // Registering both finish methods lets them be called by name.
    registry.Register<AbstractPuzzleBehaviour>("AbstractPuzzleBehaviour")
        .Method("FinishCorrectAnimation", &AbstractPuzzleBehaviour::FinishCorrectAnimation)
        .Method("FinishWrongAnimation", &AbstractPuzzleBehaviour::FinishWrongAnimation);
}

}  // namespace Game
