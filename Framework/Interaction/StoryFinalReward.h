#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

struct Checkpoint;
class ChapterProgressService;
class CheckpointService;
class PlayerProgressService;
class SoundManager;

// A story's final reward, taken in two taps. Taps before the reward animation's end event mark the
// final scene as playing and set the reward trigger; the first tap after it records the story as
// solved, reaches the final checkpoint and returns to the hub; later taps do nothing.
class StoryFinalReward : public Engine::Component {
public:
    std::string checkpointName;
    std::string chapterName;
    std::string storyName;
    std::string triggerName;
    // May be empty.
    Engine::Handle<SoundManager> sound;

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
    void TransitionToChapter();

    PlayerProgressService* playerProgressService = nullptr;
    ChapterProgressService* chapterProgressService = nullptr;
    CheckpointService* checkpointService = nullptr;
    const Checkpoint* checkpoint = nullptr;
    bool shownReward = false;
    bool transitionedToChapter = false;
};

}  // namespace Game
