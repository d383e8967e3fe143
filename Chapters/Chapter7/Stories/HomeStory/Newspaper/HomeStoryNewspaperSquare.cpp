/*
 * Turns a tap on one square into the reveal of its whole group. The states change first, then
 * Saved lets the root store them, and Completed follows when a reveal animation calls Finish. On a
 * later visit the root passes in the stored state, which skips the reveal and goes to the finished
 * look.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Newspaper/HomeStoryNewspaperSquare.h"

#include "Chapters/Chapter7/Stories/HomeStory/Newspaper/HomeStoryNewspaperRoot.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Interaction/StoryLookups.h"

namespace Game {

void HomeStoryNewspaperSquare::OnStart() {
    // With no parent, or no root component on it, controller stays null and the scratch sounds are
    // silent.
    const auto* parent = GetTransform().Parent();
    controller = parent ? parent->GetGameObject().GetComponent<HomeStoryNewspaperRoot>() : nullptr;
}

void HomeStoryNewspaperSquare::SetCurrentStateFromEnvironment(int state) {
    // isFirst outranks a stored 0, which is what a newly created list holds for each square.
    if (!isFirst && state == 0) {
        currentState = NewspaperSquareState::IDLE;
        return;
    }
    currentState = NewspaperSquareState::SHOW;
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("Completed");
}

void HomeStoryNewspaperSquare::OnPointerUpAsButton() {
    if (isAnimationPlaying || squares.empty()) return;
    Reveal();
}

void HomeStoryNewspaperSquare::Reveal() {
    // Members already shown (or gone) are passed over: the rest of the group is still revealed.
    bool revealedAny = false;
    for (const auto& member : squares) {
        auto* square = member.Get();
        if (!square || square->currentState == NewspaperSquareState::SHOW) continue;
        // Setting the state at once, not at the animation's end, makes a second listing of the
        // same square get passed over.
        square->currentState = NewspaperSquareState::SHOW;
        if (auto* animator = RequireAnimator(*square)) animator->SetTrigger("Show");
        revealedAny = true;
    }
    if (!revealedAny) return;
    // Saved must follow the loop: the root reads each member's state, and one not yet changed
    // would be stored as 0. A tap that revealed nothing has already returned, so it stores nothing
    // and does not block later taps.
    Saved.Raise(this, Engine::EventArgs{});
    isAnimationPlaying = true;
}

void HomeStoryNewspaperSquare::Finish() { Completed.Raise(this, Engine::EventArgs{}); }

void HomeStoryNewspaperSquare::PlayScratch1Sound() {
    if (controller) controller->PlayScratch1Sound();
}

void HomeStoryNewspaperSquare::PlayScratch2Sound() {
    if (controller) controller->PlayScratch2Sound();
}

void HomeStoryNewspaperSquare::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryNewspaperSquare>("HomeStoryNewspaperSquare")
        .Field("squares", &HomeStoryNewspaperSquare::squares)
        .Field("isFirst", &HomeStoryNewspaperSquare::isFirst)
        .Method("Finish", &HomeStoryNewspaperSquare::Finish)
        .Method("PlayScratch1Sound", &HomeStoryNewspaperSquare::PlayScratch1Sound)
        .Method("PlayScratch2Sound", &HomeStoryNewspaperSquare::PlayScratch2Sound);
}

}  // namespace Game
