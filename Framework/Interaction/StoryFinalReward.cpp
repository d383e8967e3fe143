#include "Framework/Interaction/StoryFinalReward.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Scenes/PictureNavigatorScene.h"

#include <memory>

namespace Game {

void StoryFinalReward::OnStart() {
    auto& controller = GameController::Instance();
    playerProgressService = controller.PlayerProgressService();
    checkpointService = controller.CheckpointService();
    chapterProgressService = &ChapterProgressService::Instance();
    checkpoint = FindCheckpoint(checkpointService, checkpointName, *this);
}

void StoryFinalReward::OnPointerUp() {
    if (!shownReward) {
        ShowReward();
    } else if (!leaving) {
        leaving = true;
        if (auto* shown = invitation.Get()) shown->SetActive(false);
        // An inactive reward cannot wait: it ends the story at once.
        if (StartSequence(AfterClosingText(&StoryFinalReward::TransitionToChapter)).Empty()) TransitionToChapter();
    }
}

bool StoryFinalReward::ClosingTextShows() const {
    const auto* closing = GetGameObject().GetComponent<StaticStoryText>();
    return closing && closing->IsDisplaying();
}

Engine::Sequence StoryFinalReward::AfterClosingText(void (StoryFinalReward::*then)()) {
    // The closing text is typed from the reward animation's start: a tap before it ends waits for
    // it, and the invitation does not ask for that tap while the text is typed.
    while (ClosingTextShows()) co_await Engine::NextFrame();
    (this->*then)();
}

void StoryFinalReward::ShowInvitation() {
    if (leaving) return;
    if (auto* shown = invitation.Get()) shown->SetActive(true);
}

void StoryFinalReward::ShowReward() {
    GameController::Instance().IsFinalScenePlaying = true;
    if (auto* animator = RequireAnimator(*this)) {
        animator->SetTrigger(triggerName);
    } else {
        // No animation would ever end: the reward counts as shown, so the next tap goes on.
        FinishShowReward();
    }
}

void StoryFinalReward::TransitionToChapter() {
    if (transitionedToChapter) return;
    if (chapterProgressService) chapterProgressService->SolveStory(chapterName, storyName);
    // The story is recorded and the hub reached even when its final checkpoint is missing.
    if (checkpoint && playerProgressService) playerProgressService->ReachCheckpoint(checkpoint);
    transitionedToChapter = true;
    GameController::Instance().SetCurrentScene(std::make_shared<PictureNavigatorScene>());
}

void StoryFinalReward::FinishShowReward() {
    shownReward = true;
    if (StartSequence(AfterClosingText(&StoryFinalReward::ShowInvitation)).Empty()) ShowInvitation();
}

void StoryFinalReward::PlaySound() {
    if (auto* manager = sound.Get()) manager->PlaySound();
}

void StoryFinalReward::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<StoryFinalReward>("StoryFinalReward")
        .Field("checkpointName", &StoryFinalReward::checkpointName)
        .Field("chapterName", &StoryFinalReward::chapterName)
        .Field("storyName", &StoryFinalReward::storyName)
        .Field("triggerName", &StoryFinalReward::triggerName)
        .Field("sound", &StoryFinalReward::sound)
        .Field("invitation", &StoryFinalReward::invitation)
        .Method("FinishShowReward", &StoryFinalReward::FinishShowReward)
        .Method("PlaySound", &StoryFinalReward::PlaySound);
}

}  // namespace Game
