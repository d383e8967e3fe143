#pragma once

#include "Engine/Platform/OrderedMap.h"
#include "GameController/ChapterProgress/ChapterProgressJSON.h"
#include "GameController/ChapterProgress/SolvedStory.h"
#include "GameController/Generics/ProviderRegistry.h"

#include <string>

namespace Game {

// The stories the player has finished, per chapter, for the whole game, kept in
// "chapter_progress.json" at the root of the persistent data path and written whole after
// every change. Chapters and stories keep the order in which they were first recorded.
class ChapterProgressRepository : public Singleton<ChapterProgressRepository> {
public:
    using SolvedStoriesMap = Engine::OrderedMap<std::string, Engine::OrderedMap<std::string, SolvedStory>>;

    static constexpr const char* FileName = "chapter_progress.json";

    const SolvedStoriesMap& SolvedStories() const { return solvedStories; }
    const std::string& FileStoragePath() const { return fileStoragePath; }

    // Records the story under its chapter and writes the file; a story recorded already is
    // left as it is and nothing is written.
    void AddSolvedStory(const SolvedStory& solvedStory);
    // Removes every record and writes an empty file.
    void ClearFile();

private:
    friend class Singleton<ChapterProgressRepository>;
    ChapterProgressRepository();

    void LoadData();
    ChapterProgressFileJSON ReadFromFile() const;
    ChapterProgressFileJSON DataToJson() const;
    void WriteToFile() const;
    // Adds the record; false when it is there already.
    bool Insert(const SolvedStory& solvedStory);

    std::string fileStoragePath;
    SolvedStoriesMap solvedStories;
};

}  // namespace Game
