#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Sequence.h"

#include <string>

namespace Engine {
class GameObject;
class TypeRegistry;
}

namespace Game {

struct Checkpoint;
class ChapterProgressService;
class CheckpointService;
class PlayerProgressService;
class SoundManager;
class StaticStoryText;

// A story's final reward, taken in two taps. Taps before the reward animation's end event mark the
// final scene as playing and set the reward trigger. After the end event, once the story's closing
// text (a StaticStoryText on the same object, when it has one) has been shown whole, the
// invitation to the second tap appears (a glow and a caption, when the scene gives one). The first
// tap after the end event records the story as solved, reaches the final checkpoint and returns to
// the hub, once the closing text has been shown whole; later taps do nothing.
class StoryFinalReward : public Engine::Component {
public:
    std::string checkpointName;
    std::string chapterName;
    std::string storyName;
    std::string triggerName;
    // May be empty.
    Engine::Handle<SoundManager> sound;
    // Shown once the reward and the closing text have been shown, hidden by the second tap; may be
    // empty.
    Engine::Handle<Engine::GameObject> invitation;

    bool ShownReward() const { return shownReward; }
    bool TransitionedToChapter() const { return transitionedToChapter; }

    // Animation event at the end of the reward animation.
    void FinishShowReward();
    // Animation event.
    void PlaySound();

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ShowReward();
    bool ClosingTextShows() const;
    // Waits for the closing text to be read, then ends the story or invites the tap that ends it.
    Engine::Sequence AfterClosingText(void (StoryFinalReward::*then)());
    void ShowInvitation();
    void TransitionToChapter();

    PlayerProgressService* playerProgressService = nullptr;
    ChapterProgressService* chapterProgressService = nullptr;
    CheckpointService* checkpointService = nullptr;
    const Checkpoint* checkpoint = nullptr;
    bool shownReward = false;
    bool leaving = false;
    bool transitionedToChapter = false;
};

}  // namespace Game
