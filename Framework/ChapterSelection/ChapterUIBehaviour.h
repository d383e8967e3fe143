#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class ClickBarrierBehaviour;
class SoundManager;

// The hub's chapter screen: starts a story at its starting room after the "NavigateToRoom"
// animation, asks before resetting a story, shows the credits, and returns to the book scene
// after the zoom-out animation.
class ChapterUIBehaviour : public Engine::Component {
public:
    static constexpr const char* ResetWithoutNameError = "Tried to reset a story with no name.";

    // Editor fields.
    Engine::Handle<Engine::GameObject> resetPopUp;
    Engine::Handle<Engine::GameObject> creditsPopUp;
    Engine::Handle<ClickBarrierBehaviour> clickBarrier;
    Engine::Handle<SoundManager> clickSound;

    // Refused while a start is under way; the story loads in LoadStoryScene.
    void StartStory(const std::string& chapterName, const std::string& storyName);
    // Animation event of "NavigateToRoom".
    void LoadStoryScene();
    void BackToBook();
    // Animation event of the zoom-out animation.
    void LoadBookScene();

    void ShowResetStoryPopUp(const std::string& chapterName, const std::string& storyName);
    void ResetStory();
    void HideResetStoryPopUp();
    void ShowCreditsPopUp();
    void HideCreditsPopUp();
    void PlayClickSound();

    bool IsDisplayingResetConfirmation() const { return isDisplayingResetConfirmation; }
    const std::string& StartStoryName() const { return startStoryName; }

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::string startChapterName;
    std::string startStoryName;
    std::string resetChapterName;
    std::string resetStoryName;
    bool isDisplayingResetConfirmation = false;
};

}  // namespace Game
