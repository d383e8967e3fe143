/*
 * Derives a character's current stage from flags in the environment storage and keeps no progress
 * in memory. Stages are walked in file order: the last flagged one is current, and the first
 * unflagged one is the only one HasReached can begin. HasReached is thus a query that may also
 * move the character on, while ReachStage flags a whole run of stages. Both write their flags
 * before they raise ProgressChanged.
 */
#include "GameController/CharacterProgress/CharacterProgressService.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

#include "Engine/Platform/Log.h"

#include <algorithm>

namespace Game {

bool CharacterProgressService::HasReached(const std::string& stageKey) {
    const CharacterStage* stage = characterStageRepository.Find(stageKey);
    if (!stage) {
        Engine::Log::Warning("Asked about the unknown character stage '{0}' of '{1}'.", stageKey,
                             characterStageRepository.FileStoragePath());
        return false;
    }
    // With stages A, B and C and only A recorded, asking for A is true here. Asking for B goes on
    // to the checkpoint test, and once B is recorded A answers false.
    if (const CharacterStage* last = LastUnlockedStage(); last && last->Key == stage->Key) return true;
    const CharacterStage* next = NextPotentialStage();
    if (!next || next->Key != stage->Key) return false;
    if (stage->Checkpoint && !playerProgressService.HasReached(stage->Checkpoint->Name)) return false;
    SetEnv(stageKey);
    ProgressChanged.Raise(this, CharacterProgressChangedEventArgs(stageKey));
    return true;
}

void CharacterProgressService::ReachStage(const std::string& stageName) {
    const std::vector<const CharacterStage*> stages = GetSortedStages();
    const auto found = std::find_if(stages.begin(), stages.end(),
                                    [&](const CharacterStage* stage) { return stage->Key == stageName; });
    if (found != stages.end()) {
        // The range includes the named stage itself; stages already recorded are not written
        // again.
        for (auto it = stages.begin(); it <= found; ++it) {
            if (!IsEnvSet((*it)->Key)) SetEnv((*it)->Key);
        }
    }
    ProgressChanged.Raise(this, CharacterProgressChangedEventArgs(stageName));
}

std::vector<const CharacterStage*> CharacterProgressService::GetSortedStages() const {
    std::vector<const CharacterStage*> stages;
    for (const auto& [key, stage] : characterStageRepository.Data()) stages.push_back(&stage);
    std::stable_sort(stages.begin(), stages.end(),
                     [](const CharacterStage* a, const CharacterStage* b) { return a->SortIndex < b->SortIndex; });
    return stages;
}

const CharacterStage* CharacterProgressService::LastUnlockedStage() const {
    const CharacterStage* last = nullptr;
    for (const CharacterStage* stage : GetSortedStages()) {
        if (IsEnvSet(stage->Key)) last = stage;
    }
    return last;
}

const CharacterStage* CharacterProgressService::NextPotentialStage() const {
    // A gap counts: with A and C recorded this gives B, although C is the last unlocked stage.
    for (const CharacterStage* stage : GetSortedStages()) {
        if (!IsEnvSet(stage->Key)) return stage;
    }
    return nullptr;
}

// Stage "intro" gets the label "_CHARACTER_STAGE_REACHED_intro". Reading and writing share this
// function, so a changed prefix would lose the progress already stored.
std::string CharacterProgressService::EnvLabel(const std::string& stageKey) {
    return "_CHARACTER_STAGE_REACHED_" + stageKey;
}

bool CharacterProgressService::IsEnvSet(const std::string& stageKey) const {
    return StoredValue::Is(&environmentStorage, EnvLabel(stageKey), kReachedValue);
}

void CharacterProgressService::SetEnv(const std::string& stageKey) {
    environmentStorage.Set(EnvLabel(stageKey), kReachedValue);
}

}  // namespace Game
