/*
 * Links a code root to its judgement: OnStart reads the correct code and subscribes, OnCompleted
 * compares each entered code, and a coroutine plays the feedback and later clears the root. The
 * subscribed lambda captures this, so OnDestroy removes it before the handler is gone.
 */
#include "Puzzles/CodePuzzle/PuzzleHandler.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Puzzles/CodePuzzle/AbstractPuzzleBehaviour.h"

namespace Game {

bool PuzzleHandler::IsPlayingCorrectAnimation() const {
    const auto* root = rootObject.Get();
    return root && root->IsPlayingCorrectAnimation();
}

bool PuzzleHandler::IsPlayingWrongAnimation() const {
    const auto* root = rootObject.Get();
    return root && root->IsPlayingWrongAnimation();
}

void PuzzleHandler::OnStart() {
    auto* root = rootObject.Get();
    if (!root) {
        Engine::Log::Error(NoRootError, GetGameObject().Name());
        return;
    }
    // The code is copied here, so a later change to the root's correct code does not alter the
    // judgement.
    validCode = root->GetCorrectCode();
    root->Subscribe(this, [this](void* sender, const CodeEventArgs& e) { OnCompleted(sender, e); });
    subscribedRoot = rootObject;
}

void PuzzleHandler::OnDestroy() {
    if (auto* root = subscribedRoot.Get()) root->UnSubscribe(this);
    subscribedRoot = {};
}

void PuzzleHandler::OnCompleted(void*, const CodeEventArgs& e) {
    const bool correct = e.code == validCode;
    // Subscribers of PuzzleSuccessful are told before the root is asked to play its feedback.
    if (correct) PuzzleSuccessful.Raise(this, Engine::EventArgs{});
    StartSequence(Feedback(correct));
}

Engine::Sequence PuzzleHandler::Feedback(bool correct) {
    if (auto* root = rootObject.Get()) {
        if (correct) {
            root->PlayCorrectAnimation();
        } else {
            root->PlayWrongAnimation();
        }
    }
    co_await Engine::WaitForSeconds(waitingTime);
    // The root may have gone during the wait.
    if (auto* root = rootObject.Get()) root->Clear();
}

void PuzzleHandler::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PuzzleHandler>("PuzzleHandler").Field("rootObject", &PuzzleHandler::rootObject);
}

}  // namespace Game
