#pragma once

#include "Engine/Platform/Event.h"
#include "GameController/ChapterProgress/ChapterProgressRepository.h"
#include "GameController/Generics/ProviderRegistry.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

struct Checkpoint;

// Which stories are finished, which chapters are open to play, and how far a story has come.
class ChapterProgressService : public Singleton<ChapterProgressService> {
public:
    const ChapterProgressRepository::SolvedStoriesMap& SolvedStories() const { return repository.SolvedStories(); }
    const std::string& FileStoragePath() const { return repository.FileStoragePath(); }

    bool IsSolved(const std::string& chapterName, const std::string& storyName) const;
    bool IsSolved(const SolvedStory& solvedStory) const;

    // Records the story as solved, first the first story of every earlier chapter in the unlock
    // order that is still unsolved (nearest first), each with its analytics event; then raises
    // SolvedStoriesChanged, also when nothing was recorded.
    void SolveStory(const std::string& chapterName, const std::string& storyName);

    // The chapters open to play: the completed ones, the next in the unlock order, and while
    // only one chapter is open, the one after it too.
    std::vector<std::string> AvailableChapters() const;
    std::vector<std::string> UnavailableChapters() const;
    const std::vector<std::string>& ToBeContinuedChapters() const;
    // The completed chapter that comes last in the unlock order; nothing when none is completed.
    std::optional<std::string> LastUnlockedChapter() const;
    // The position in the chapter list of the last available chapter, or -1.
    int LastAvailableChapterIndex() const;

    // 0 for a fresh story, 1 once every end point of its checkpoint graph is reached; 0 for a
    // story with no checkpoints and for one the folder table lacks.
    float StoryCompletionProgress(const std::string& chapter, const std::string& story) const;
    float GetCheckpointCount(const std::string& chapter, const std::string& story) const;
    float GetReachedCheckpointCount(const std::string& chapter, const std::string& story) const;

    void ClearFile() { repository.ClearFile(); }

    Engine::Event<Engine::EventArgs> SolvedStoriesChanged;

private:
    friend class Singleton<ChapterProgressService>;
    ChapterProgressService() : repository(ChapterProgressRepository::Instance()) {}

    struct PendingChapter {
        std::string chapter;
        std::string firstStory;
    };

    std::vector<std::string> CompletedChapters() const;
    std::vector<PendingChapter> GetPreviousUnsolvedChapters(const std::string& currentChapter) const;
    // The unreached checkpoints met walking down from the unreached end points; a reached
    // checkpoint stops the walk below it.
    std::vector<const Checkpoint*> GetUnreachedCheckpoints(const std::string& chapter, const std::string& story) const;
    void Record(const std::string& chapterName, const std::string& storyName);

    ChapterProgressRepository& repository;
};

}  // namespace Game
