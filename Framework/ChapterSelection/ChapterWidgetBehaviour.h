#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>

namespace Engine {
class Animator;
class GameObject;
class SpriteRenderer;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class ChapterUIBehaviour;
class LanguageService;

// One chapter picture of the hub: a finished story loses its cover and shows its stamp, a
// newly open chapter plays "RecentlyUnlocked", and the story's completion shows as a text and
// as the "_Value" of the picture's material. Its close-up's play and reset buttons call it.
class ChapterWidgetBehaviour : public Engine::Component {
public:
    static constexpr const char* ProgressShaderValue = "_Value";

    // Editor fields.
    std::string chapterName;
    std::string storyName;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    Engine::Handle<Engine::GameObject> completedStamp;
    Engine::Handle<Engine::GameObject> coverParent;
    std::string progressKey;
    Engine::Handle<Engine::Text> progressText;

    void PlayButtonClicked();
    void ResetButtonClicked();
    // Animation event at the end of "Play".
    void FinishPlayAnimation();

    bool IsUnlocked() const;
    bool IsChapterCompleted() const;
    bool IsRecentlyUnlocked() const;
    void CheckChapterSolvedState();
    void SetProgress();
    void PlayAlreadyFinishedAnimation();
    void PlayRecentlyUnlockedAnim();

    bool IsPlayingAnim() const { return isPlayingAnim; }

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SetTrigger(const char* name);

    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<ChapterUIBehaviour> uIBehaviour;
    LanguageService* languageService = nullptr;
    bool isPlayingAnim = false;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
