/*
 * Lets the player toggle a square between empty (0) and drawn (1), the selected item deciding
 * which change is allowed. A tap changes currentState at once, raises Saved, then starts the
 * animation; FinishAnimation, called as an animation event, unlocks the square and raises Click.
 * Taps in between are dropped through isPlayingAnim. HomeStoryWholeGrid listens to both events,
 * storing on Saved and checking the drawing on Click.
 */
#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeStorySquareGrid.h"

#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeStoryWholeGrid.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/Items/ItemDefinition.h"

namespace Game {

void HomeStorySquareGrid::OnStart() {
    // An odd value is logged but kept. As currentState is only ever 0 or 1, a square with
    // realState 2 never matches and the grid cannot complete.
    if (realState != 0 && realState != 1) Engine::Log::Warning(RealStateWarning, realState);
    const auto* parent = GetTransform().Parent();
    const auto* grandParent = parent ? parent->Parent() : nullptr;
    controller = grandParent ? grandParent->GetGameObject().GetComponent<HomeStoryWholeGrid>() : nullptr;
    inventory = GameController::Instance().InventoryService();
}

// Raises neither event, so loading does not write the stored list back.
void HomeStorySquareGrid::SetCurrentStateFromEnvironment(int state) {
    currentState = state == 1 ? 1 : 0;
    if (currentState == 1) {
        if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("AlreadyDrawn");
    }
}

void HomeStorySquareGrid::OnPointerUpAsButton() {
    if (isPlayingAnim) return;
    const auto* selected = SelectedItemDefinition(inventory);
    if (!selected) return;
    const char* trigger = nullptr;
    if (selected->Name == MarkerItem && currentState == 0) {
        currentState = 1;
        trigger = "Draw";
    } else if (selected->Name == EraserItem && currentState == 1) {
        currentState = 0;
        trigger = "Erase";
    } else {
        return;
    }
    isPlayingAnim = true;
    // Comes after currentState is set, because the grid's handler reads CurrentState(), and before
    // the trigger, so the change is stored even if the animation never ends.
    Saved.Raise(this, Engine::EventArgs{});
    if (auto* animator = RequireAnimator(*this)) {
        animator->SetTrigger(trigger);
    } else {
        FinishAnimation();  // nothing would end the animation
    }
}

void HomeStorySquareGrid::FinishAnimation() {
    isPlayingAnim = false;
    Click.Raise(this, Engine::EventArgs{});
}

void HomeStorySquareGrid::PlayWriteSound() {
    if (controller) controller->PlayWriteSound();
}

void HomeStorySquareGrid::PlayEraseSound() {
    if (controller) controller->PlayEraseSound();
}

void HomeStorySquareGrid::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStorySquareGrid>("HomeStorySquareGrid")
        .Field("realState", &HomeStorySquareGrid::realState)
        .Method("FinishAnimation", &HomeStorySquareGrid::FinishAnimation)
        .Method("PlayWriteSound", &HomeStorySquareGrid::PlayWriteSound)
        .Method("PlayEraseSound", &HomeStorySquareGrid::PlayEraseSound);
}

}  // namespace Game
