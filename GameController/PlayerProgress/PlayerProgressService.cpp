/*
 * Answers questions about one story's progress and records new checkpoints. Every answer is
 * computed from the repository's current data when asked, with no cached state, so it is right
 * immediately after a checkpoint is added or the story is reset. Checkpoints are matched by name
 * throughout, and the two events tell listeners when to ask again.
 */
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include "Engine/Platform/Log.h"
#include "GameController/AchievementProgress/AchievementProgressService.h"
#include "GameController/Analytics/AnalyticsService.h"
#include "GameController/Soundtracks/SoundtrackData.h"

#include <algorithm>

namespace Game {

PlayerProgressService::PlayerProgressService(PlayerProgressRepository& playerProgressRepository,
                                             CheckpointService& checkpointService,
                                             AchievementService& achievementService, std::string storyFolder)
    : playerProgressRepository(playerProgressRepository),
      checkpointService(checkpointService),
      achievementService(achievementService),
      storyFolder(std::move(storyFolder)) {}

bool PlayerProgressService::HasReached(const std::string& checkpointName) const {
    return playerProgressRepository.Data().Contains(checkpointName);
}

// A checkpoint with an empty Required list is solvable from the start, since all_of is true for an
// empty range. With A and B required and only A reached, the result is false; once B is reached
// too it turns true, and it goes back to false when the checkpoint itself is reached.
bool PlayerProgressService::IsSolvable(const Checkpoint* checkpoint) const {
    if (!checkpoint) {
        Engine::Log::Warning("Asked whether no checkpoint is solvable in story '{0}'.", storyFolder);
        return false;
    }
    if (HasReached(checkpoint->Name)) return false;
    return std::all_of(checkpoint->Required.begin(), checkpoint->Required.end(),
                       [this](const Checkpoint* required) { return HasReached(required->Name); });
}

// Looks one step ahead only. If A is used for B and B for C, then A stops being useful once B is
// reached, even while C is open. A checkpoint used for nothing gives false, and whether the
// checkpoint itself is reached plays no part.
bool PlayerProgressService::IsShallowUseful(const Checkpoint* checkpoint) const {
    if (!checkpoint) {
        Engine::Log::Warning("Asked whether no checkpoint is useful in story '{0}'.", storyFolder);
        return false;
    }
    return std::any_of(checkpoint->UsedFor.begin(), checkpoint->UsedFor.end(),
                       [this](const Checkpoint* user) { return !HasReached(user->Name); });
}

std::vector<const Checkpoint*> PlayerProgressService::SolvableCheckpoints() const {
    std::vector<const Checkpoint*> solvable;
    // Collects pointers to the visited checkpoints, not copies, and leaves the order to the
    // traversal.
    ForEachSolvableCheckpoint([&solvable](const Checkpoint& checkpoint) { solvable.push_back(&checkpoint); });
    return solvable;
}

void PlayerProgressService::ReachCheckpoint(const Checkpoint* checkpoint) {
    if (!checkpoint) {
        Engine::Log::Warning("Tried to reach no checkpoint in story '{0}'.", storyFolder);
        return;
    }
    // This early return keeps the save, the event, the analytics and the achievement to one time
    // per checkpoint until the progress is reset.
    if (HasReached(checkpoint->Name)) return;
    // The progress keeps the story's own node, which lives for the run.
    const Checkpoint* own = checkpointService.Find(checkpoint->Name);
    if (!own) {
        Engine::Log::Warning("Tried to reach checkpoint '{0}' that story '{1}' does not have.", checkpoint->Name,
                             storyFolder);
        return;
    }

    // Saved before the event, so a handler that reads the progress or the file sees the new
    // checkpoint; the event before analytics and achievement, so every scene reacts first.
    playerProgressRepository.Add(CheckpointReached(own));
    CheckpointsReachedChange.Raise(this, Engine::EventArgs{});
    AnalyticsService::ReachCheckpoint(storyFolder, own->Name);
    AchievementProgressService::Instance().Achieve(achievementService.FindByCheckpoint(own->Name));
}

// The progress is emptied before the event, so a handler that asks HasReached gets false for every
// checkpoint.
void PlayerProgressService::Reset() {
    playerProgressRepository.Reset();
    ResetStory.Raise(this, Engine::EventArgs{});
}

std::string PlayerProgressService::GetSoundtrackPathForRoom(const SoundtrackData& data) const {
    std::string result = data.DefaultSoundtrackResource;
    // The loop must run to the end, because a later match overrides an earlier one. With
    // conditionals for A then B, reaching only A gives A's music, and reaching both gives B's, in
    // whichever order they were reached.
    for (const auto& conditional : data.Conditionals) {
        if (HasReached(conditional.CheckpointName)) result = conditional.SoundtrackResource;
    }
    return result;
}

const Engine::OrderedMap<std::string, CheckpointReached>& PlayerProgressService::Reached() const {
    return playerProgressRepository.Data();
}

const std::string& PlayerProgressService::FileStoragePath() const { return playerProgressRepository.FileStoragePath(); }

}  // namespace Game
