/*
 * Runs the hub's chapter screen in two-step moves: a request sets an animator parameter, and a
 * later call from the animation changes the scene. StartStory checks and stores the names that
 * LoadStoryScene reads, so it has to come first. The reset dialog follows the same pattern:
 * ShowResetStoryPopUp stores the names, ResetStory uses them and HideResetStoryPopUp clears the
 * story name. The credits pop-up and the click barrier are switched together.
 */
#include "Framework/ChapterSelection/ChapterUIBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/ChapterSelection/ClickBarrierBehaviour.h"
#include "GameController/GameController.h"
#include "GameController/Rooms/RoomScene.h"
#include "GameController/Scenes/BookNavigatorScene.h"

namespace Game {

namespace {

void SetShown(const Engine::Handle<Engine::GameObject>& popUp, bool shown) {
    if (Engine::GameObject* object = popUp.Get()) object->SetActive(shown);
}

}  // namespace

// Hides both pop-ups at the start, whatever active state they were saved with in the scene.
void ChapterUIBehaviour::OnStart() {
    SetShown(resetPopUp, false);
    SetShown(creditsPopUp, false);
}

void ChapterUIBehaviour::StartStory(const std::string& chapterName, const std::string& storyName) {
    // A stored story name doubles as the mark of a start under way. Nothing in this class clears
    // it, so later calls on the same component return here.
    if (!startStoryName.empty()) return;
    // A chapter that is open but whose scenes are not in this build is refused here: entering it
    // would make a room scene current that can never be shown, and the hub would stop answering.
    const auto start = GameController::Instance().GetStartingRoom(chapterName, storyName);
    // The null test comes first because the scene name is read through the same pointer.
    if (!start || !Engine::World::Current().Scenes().Contains(start->SceneName())) {
        Engine::Log::Warning("Story \"{1}\" of chapter \"{0}\" has no scene to play; staying in the hub.",
                             chapterName, storyName);
        return;
    }
    // Stored only after the check above, so a refused request leaves the guard open and another
    // story can still be chosen.
    startChapterName = chapterName;
    startStoryName = storyName;
    if (auto* animator = GetComponent<Engine::Animator>()) {
        animator->SetTrigger("NavigateToRoom");
    } else {
        Engine::Log::Warning("The chapter screen \"{0}\" has no animator to play \"NavigateToRoom\".",
                             GetGameObject().Name());
    }
}

void ChapterUIBehaviour::LoadStoryScene() {
    GameController& controller = GameController::Instance();
    // The room is looked up again from the stored names; StartStory kept only the names, not the
    // room it checked.
    controller.SetCurrentScene(controller.GetStartingRoom(startChapterName, startStoryName));
}

void ChapterUIBehaviour::BackToBook() {
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetBool("playZoomOut", true);
}

void ChapterUIBehaviour::LoadBookScene() {
    GameController::Instance().SetCurrentScene(std::make_shared<BookNavigatorScene>());
}

void ChapterUIBehaviour::ShowResetStoryPopUp(const std::string& chapterName, const std::string& storyName) {
    SetShown(resetPopUp, true);
    resetChapterName = chapterName;
    resetStoryName = storyName;
    isDisplayingResetConfirmation = true;
}

void ChapterUIBehaviour::ResetStory() {
    // An empty name means no confirmation is pending, so a second press after a completed reset
    // ends here and does not reset again.
    if (resetStoryName.empty()) {
        Engine::Log::Error(ResetWithoutNameError);
        return;
    }
    PlayClickSound();
    GameController::Instance().ResetStory(resetChapterName, resetStoryName);
    // Has to follow the reset, because hiding the pop-up clears the story name the reset needs.
    HideResetStoryPopUp();
}

void ChapterUIBehaviour::HideResetStoryPopUp() {
    SetShown(resetPopUp, false);
    isDisplayingResetConfirmation = false;
    // Clearing the story name is enough to disarm ResetStory. The chapter name may stay, since the
    // next ShowResetStoryPopUp overwrites both.
    resetStoryName.clear();
}

void ChapterUIBehaviour::ShowCreditsPopUp() {
    SetShown(creditsPopUp, true);
    if (ClickBarrierBehaviour* barrier = clickBarrier.Get()) barrier->ShowCreditsPanel(true);
}

void ChapterUIBehaviour::HideCreditsPopUp() {
    SetShown(creditsPopUp, false);
    if (ClickBarrierBehaviour* barrier = clickBarrier.Get()) barrier->ShowCreditsPanel(false);
}

void ChapterUIBehaviour::PlayClickSound() {
    if (SoundManager* sound = clickSound.Get()) sound->PlaySound();
}

// StartStory and ShowResetStoryPopUp are left out of the named methods: ChapterWidgetBehaviour
// calls them directly with its own chapter and story names.
void ChapterUIBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ChapterUIBehaviour>("ChapterUIBehaviour")
        .Field("resetPopUp", &ChapterUIBehaviour::resetPopUp)
        .Field("creditsPopUp", &ChapterUIBehaviour::creditsPopUp)
        .Field("clickBarrier", &ChapterUIBehaviour::clickBarrier)
        .Field("clickSound", &ChapterUIBehaviour::clickSound)
        .Method("LoadStoryScene", &ChapterUIBehaviour::LoadStoryScene)
        .Method("BackToBook", &ChapterUIBehaviour::BackToBook)
        .Method("LoadBookScene", &ChapterUIBehaviour::LoadBookScene)
        .Method("ResetStory", &ChapterUIBehaviour::ResetStory)
        .Method("HideResetStoryPopUp", &ChapterUIBehaviour::HideResetStoryPopUp)
        .Method("ShowCreditsPopUp", &ChapterUIBehaviour::ShowCreditsPopUp)
        .Method("HideCreditsPopUp", &ChapterUIBehaviour::HideCreditsPopUp)
        .Method("PlayClickSound", &ChapterUIBehaviour::PlayClickSound);
}

}  // namespace Game
