/*
 * Keeps one chapter picture in step with the player's progress and passes its button presses to
 * the chapter screen. OnStart looks up its partners, subscribes to progress events and then
 * applies the current state once by hand. From then on, a change in the solved stories reruns
 * CheckChapterSolvedState and a reset of this story reruns SetProgress. A press on play locks both
 * buttons until the animation calls FinishPlayAnimation.
 */
#include "Framework/ChapterSelection/ChapterWidgetBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Text.h"
#include "Framework/ChapterSelection/ChapterUIBehaviour.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/Generics/StoryResourceFolderManager.h"
#include "GameController/Languages/LanguageProviders.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {

void ChapterWidgetBehaviour::OnStart() {
    animator = GetComponent<Engine::Animator>();
    uIBehaviour = Engine::World::Current().FindObjectOfType<ChapterUIBehaviour>();
    languageService = LanguageServiceProvider::Instance().GetInstance(chapterName, storyName);
    // The callbacks capture this, so they must not outlive the widget; holding them in the bag
    // lets OnDestroy end them all at once.
    subscriptions.Add(ChapterProgressService::Instance().SolvedStoriesChanged.Subscribe(
        [this](void*, const Engine::EventArgs&) { CheckChapterSolvedState(); }));
    // Without a progress service for this story there is no reset event to follow, and the widget
    // still shows its state from the calls below.
    if (auto* progress = PlayerProgressServiceProvider::Instance().GetInstance(chapterName, storyName)) {
        subscriptions.Add(progress->ResetStory.Subscribe([this](void*, const Engine::EventArgs&) { SetProgress(); }));
    }
    // The events only report later changes, so the state at the start has to be applied here.
    CheckChapterSolvedState();
    SetProgress();
}

void ChapterWidgetBehaviour::OnDestroy() { subscriptions.Clear(); }

// Without an animator the trigger is dropped silently, and the callers carry on.
void ChapterWidgetBehaviour::SetTrigger(const char* name) {
    if (Engine::Animator* found = animator.Get()) found->SetTrigger(name);
}

void ChapterWidgetBehaviour::PlayButtonClicked() {
    if (isPlayingAnim) return;
    // The widget's animation and lock begin before the chapter screen is asked. If StartStory
    // refuses the story, the lock is still released by FinishPlayAnimation and the buttons work
    // again.
    SetTrigger("Play");
    isPlayingAnim = true;
    if (ChapterUIBehaviour* ui = uIBehaviour.Get()) {
        ui->StartStory(chapterName, storyName);
    } else {
        Engine::Log::Warning("The chapter widget \"{0}\" found no chapter screen to start its story.",
                             GetGameObject().Name());
    }
}

void ChapterWidgetBehaviour::ResetButtonClicked() {
    if (isPlayingAnim) return;
    if (ChapterUIBehaviour* ui = uIBehaviour.Get()) {
        ui->ShowResetStoryPopUp(chapterName, storyName);
    } else {
        Engine::Log::Warning("The chapter widget \"{0}\" found no chapter screen to reset its story.",
                             GetGameObject().Name());
    }
}

void ChapterWidgetBehaviour::FinishPlayAnimation() { isPlayingAnim = false; }

// Fetches the list on every call, so a chapter opened since the last call is seen without any
// cached state to refresh.
bool ChapterWidgetBehaviour::IsUnlocked() const {
    const std::vector<std::string> available = ChapterProgressService::Instance().AvailableChapters();
    return std::find(available.begin(), available.end(), chapterName) != available.end();
}

bool ChapterWidgetBehaviour::IsChapterCompleted() const {
    return ChapterProgressService::Instance().IsSolved(chapterName, storyName);
}

// True for the first two chapters in the full list and for the last available one. With chapters
// A, B, C and D and a last available index of 3, A, B and D count as recent and C does not. A name
// that is not in the list is never recent.
bool ChapterWidgetBehaviour::IsRecentlyUnlocked() const {
    const std::vector<std::string> chapters = StoryResourceFolderManager::AllChapters();
    const auto found = std::find(chapters.begin(), chapters.end(), chapterName);
    if (found == chapters.end()) return false;
    if (found - chapters.begin() < 2) return true;
    const int last = ChapterProgressService::Instance().LastAvailableChapterIndex();
    // The range is tested before the index is used, so a negative index or one past the end gives
    // false and reads nothing outside the list.
    return last >= 0 && last < static_cast<int>(chapters.size()) && chapters[static_cast<size_t>(last)] == chapterName;
}

void ChapterWidgetBehaviour::CheckChapterSolvedState() {
    // Completion takes precedence: the early return keeps a finished story from also playing the
    // newly unlocked animation.
    if (IsChapterCompleted()) {
        PlayAlreadyFinishedAnimation();
        if (Engine::GameObject* stamp = completedStamp.Get()) stamp->SetActive(true);
        return;
    }
    if (IsRecentlyUnlocked()) PlayRecentlyUnlockedAnim();
}

void ChapterWidgetBehaviour::SetProgress() {
    // Progress is a fraction here. A value of 0.375 reaches the material as it is and the text as
    // 37.50%; a value of 1.2 would show as 100.00%, since only the text is clamped.
    const float progress = ChapterProgressService::Instance().StoryCompletionProgress(chapterName, storyName);
    if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        renderer->GetMaterial().SetFloat(ProgressShaderValue, progress);
    }
    if (Engine::Text* text = progressText.Get()) {
        // Without a language service the label is empty, but the percentage is still written after
        // the colon.
        const std::string label = languageService ? languageService->GetText(progressKey) : std::string();
        text->SetText(fmt::format("{0}: {1:.2f}%", label, Engine::Mathf::Clamp(progress * 100.0f, 0.0f, 100.0f)));
    }
}

void ChapterWidgetBehaviour::PlayAlreadyFinishedAnimation() {
    // The cover is destroyed, not hidden, so nothing in this class brings it back after a reset of
    // the story.
    if (Engine::GameObject* cover = coverParent.Get()) Engine::Destroy(*cover);
}

void ChapterWidgetBehaviour::PlayRecentlyUnlockedAnim() { SetTrigger("RecentlyUnlocked"); }

void ChapterWidgetBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ChapterWidgetBehaviour>("ChapterWidgetBehaviour")
        .Field("chapterName", &ChapterWidgetBehaviour::chapterName)
        .Field("storyName", &ChapterWidgetBehaviour::storyName)
        .Field("spriteRenderer", &ChapterWidgetBehaviour::spriteRenderer)
        .Field("completedStamp", &ChapterWidgetBehaviour::completedStamp)
        .Field("coverParent", &ChapterWidgetBehaviour::coverParent)
        .Field("progressKey", &ChapterWidgetBehaviour::progressKey)
        .Field("progressText", &ChapterWidgetBehaviour::progressText)
        .Method("PlayButtonClicked", &ChapterWidgetBehaviour::PlayButtonClicked)
        .Method("ResetButtonClicked", &ChapterWidgetBehaviour::ResetButtonClicked)
        .Method("FinishPlayAnimation", &ChapterWidgetBehaviour::FinishPlayAnimation)
        .Method("CheckChapterSolvedState", &ChapterWidgetBehaviour::CheckChapterSolvedState)
        .Method("SetProgress", &ChapterWidgetBehaviour::SetProgress)
        .Method("PlayAlreadyFinishedAnimation", &ChapterWidgetBehaviour::PlayAlreadyFinishedAnimation)
        .Method("PlayRecentlyUnlockedAnim", &ChapterWidgetBehaviour::PlayRecentlyUnlockedAnim);
}

}  // namespace Game
