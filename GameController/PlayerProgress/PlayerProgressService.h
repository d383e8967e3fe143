#pragma once

#include "Engine/Platform/Event.h"
#include "GameController/Achievement/AchievementService.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/PlayerProgress/PlayerProgressRepository.h"

#include <string>
#include <vector>

namespace Game {

struct SoundtrackData;

// The reached checkpoints of one story: whether a checkpoint is reached, solvable or still
// useful, and reaching one (save, CheckpointsReachedChange, analytics, achievement).
class PlayerProgressService {
public:
    // storyFolder names the story in the analytics events.
    PlayerProgressService(PlayerProgressRepository& playerProgressRepository, CheckpointService& checkpointService,
                          AchievementService& achievementService, std::string storyFolder);

    bool HasReached(const std::string& checkpointName) const;
    // Unreached, and every required checkpoint reached. Nothing given: a warning and false.
    bool IsSolvable(const Checkpoint* checkpoint) const;
    // Some checkpoint that requires it is unreached. Nothing given: a warning and false.
    bool IsShallowUseful(const Checkpoint* checkpoint) const;
    // The solvable checkpoints, in file order.
    std::vector<const Checkpoint*> SolvableCheckpoints() const;
    // Calls visit(const Checkpoint&) for each of them, in file order, without building a list.
    template <typename Visit>
    void ForEachSolvableCheckpoint(Visit&& visit) const {
        for (const auto& [name, checkpoint] : checkpointService.Checkpoints()) {
            if (IsSolvable(&checkpoint)) visit(checkpoint);
        }
    }

    // Nothing when already reached. Otherwise saves, raises CheckpointsReachedChange, sends the
    // analytics event and forwards the checkpoint's achievement, in this order. Nothing given:
    // a warning and nothing else.
    void ReachCheckpoint(const Checkpoint* checkpoint);
    // Deletes the save file and empties the progress, then raises ResetStory only.
    void Reset();

    // The music of a room scene's entry: its default, replaced by the last conditional in file
    // order whose checkpoint is reached.
    std::string GetSoundtrackPathForRoom(const SoundtrackData& data) const;

    const Engine::OrderedMap<std::string, CheckpointReached>& Reached() const;
    const std::string& FileStoragePath() const;
    const std::string& StoryFolder() const { return storyFolder; }

    Engine::Event<Engine::EventArgs> CheckpointsReachedChange;
    Engine::Event<Engine::EventArgs> ResetStory;

private:
    PlayerProgressRepository& playerProgressRepository;
    CheckpointService& checkpointService;
    AchievementService& achievementService;
    std::string storyFolder;
};

}  // namespace Game
