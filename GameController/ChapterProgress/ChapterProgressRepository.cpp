/*
 * Keeps solved stories in a map of chapters to stories and mirrors it to the save file.
 * Construction fills the map from the file; later changes update the map first and then rewrite
 * the file from it.
 */
#include "GameController/ChapterProgress/ChapterProgressRepository.h"

#include "Engine/Platform/Log.h"
#include "GameController/Generics/JsonFiles.h"

namespace Game {

ChapterProgressRepository::ChapterProgressRepository() : fileStoragePath(FileName) { LoadData(); }

void ChapterProgressRepository::AddSolvedStory(const SolvedStory& solvedStory) {
    if (Insert(solvedStory)) WriteToFile();
}

void ChapterProgressRepository::ClearFile() {
    solvedStories.Clear();
    // The file stays in place with an empty "reachedChapters" list.
    WriteToFile();
}

void ChapterProgressRepository::LoadData() {
    solvedStories.Clear();
    // The temporary file record lives through the loop, because the range binds to its member.
    // Stories go in through Insert, not AddSolvedStory, so loading writes nothing back.
    for (const auto& chapter : ReadFromFile().reachedChapters) {
        for (const auto& story : chapter.solvedStories) {
            // A story listed twice (only an edited file has that) is kept once.
            if (!Insert({story.name, chapter.name})) {
                Engine::Log::Warning("Story '{0}' of chapter '{1}' is listed twice in '{2}': it is kept once.",
                                     story.name, chapter.name, fileStoragePath);
            }
        }
    }
}

ChapterProgressFileJSON ChapterProgressRepository::ReadFromFile() const {
    return ReadSaveFileRoot<ChapterProgressFileJSON>(fileStoragePath, {});
}

ChapterProgressFileJSON ChapterProgressRepository::DataToJson() const {
    ChapterProgressFileJSON file;
    for (const auto& [chapterName, stories] : solvedStories) {
        ChapterJSON chapter{chapterName, {}};
        for (const auto& [storyName, story] : stories) chapter.solvedStories.push_back({story.Name});
        file.reachedChapters.push_back(std::move(chapter));
    }
    return file;
}

void ChapterProgressRepository::WriteToFile() const {
    Engine::Json json = DataToJson();
    SaveFile::Write(fileStoragePath, json);
}

bool ChapterProgressRepository::Insert(const SolvedStory& solvedStory) {
    // The chapter entry must exist before the next line dereferences the result of Find.
    if (!solvedStories.Contains(solvedStory.ChapterName)) solvedStories.Add(solvedStory.ChapterName, {});
    return solvedStories.Find(solvedStory.ChapterName)->Add(solvedStory.Name, solvedStory);
}

}  // namespace Game
