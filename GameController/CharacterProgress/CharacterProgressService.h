#pragma once

#include "Engine/Platform/Event.h"
#include "GameController/CharacterProgress/CharacterStageRepository.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <string>
#include <vector>

namespace Game {

// The stages a story's character has passed, recorded in the story's environment storage.
// Only one stage answers "reached" at a time: the last recorded one.
class CharacterProgressService {
public:
    struct CharacterProgressChangedEventArgs : Engine::EventArgs {
        explicit CharacterProgressChangedEventArgs(std::string newStage) : NewStage(std::move(newStage)) {}
        std::string NewStage;
    };

    CharacterProgressService(const CharacterStageRepository& characterStageRepository,
                             const PlayerProgressService& playerProgressService, EnvironmentStorage& environmentStorage)
        : characterStageRepository(characterStageRepository),
          playerProgressService(playerProgressService),
          environmentStorage(environmentStorage) {}

    // Whether the character is at that stage now. The first unrecorded stage begins (is recorded,
    // then ProgressChanged is raised) when asked about once its checkpoint, if any, is reached.
    // A key of no stage: a warning and false.
    bool HasReached(const std::string& stageKey);
    // Records every stage up to the named one, whatever their checkpoints, then raises
    // ProgressChanged, also for a name of no stage.
    void ReachStage(const std::string& stageName);

    Engine::Event<CharacterProgressChangedEventArgs> ProgressChanged;

private:
    static constexpr const char* kReachedValue = "REACHED";

    std::vector<const CharacterStage*> GetSortedStages() const;
    const CharacterStage* LastUnlockedStage() const;
    const CharacterStage* NextPotentialStage() const;
    static std::string EnvLabel(const std::string& stageKey);
    bool IsEnvSet(const std::string& stageKey) const;
    void SetEnv(const std::string& stageKey);

    const CharacterStageRepository& characterStageRepository;
    const PlayerProgressService& playerProgressService;
    EnvironmentStorage& environmentStorage;
};

}  // namespace Game
