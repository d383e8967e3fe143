/*
 * Builds one constant table of chapter folders, their story folders and the unlock order on first
 * use, and answers every query from it. The lists of paths and chapters are built anew for each
 * call in table order, while the other list getters hand out references into the table, which
 * lives until the program ends.
 */
#include "GameController/Generics/StoryResourceFolderManager.h"

namespace Game {

const StoryResourceFolderManager::Table& StoryResourceFolderManager::Get() {
    // C++ runs this initializer once, at the first call; a thread arriving meanwhile waits for it
    // to finish.
    static const Table table = [] {
        Table t;
        t.storyResourceFolder.Add("Chapter7", {"HomeStory"});
        t.storyResourceFolder.Add("Chapter8", {"CatacombsStory"});
        t.storyResourceFolder.Add("Chapter9", {"DesertStory"});
        t.storyResourceFolder.Add("Chapter10", {"TempleStory"});
        // A separate list: a chapter added to the folders above joins the unlock order only when
        // it is named here too.
        t.chapterUnlockOrder = {"Chapter7", "Chapter8", "Chapter9", "Chapter10"};
        return t;
    }();
    return table;
}

const StoryResourceFolderManager::Structure& StoryResourceFolderManager::StoryResourceStructure() {
    return Get().storyResourceFolder;
}

std::vector<StoryPath> StoryResourceFolderManager::AllStoryPaths() {
    std::vector<StoryPath> paths;
    for (const auto& [chapter, stories] : Get().storyResourceFolder) {
        for (const auto& story : stories) paths.push_back({chapter, story});
    }
    return paths;
}

std::vector<std::string> StoryResourceFolderManager::AllChapters() {
    std::vector<std::string> chapters;
    for (const auto& [chapter, stories] : Get().storyResourceFolder) chapters.push_back(chapter);
    return chapters;
}

const std::vector<std::string>& StoryResourceFolderManager::ChapterUnlockOrder() { return Get().chapterUnlockOrder; }

const std::vector<std::string>& StoryResourceFolderManager::ToBeContinuedChapters() {
    return Get().toBeContinuedChapters;
}

bool StoryResourceFolderManager::IsKnownStory(const std::string& chapterFolder, const std::string& storyFolder) {
    // The pair must match, not just each name: "Chapter7" with "DesertStory" finds the chapter but
    // gives false.
    const auto* stories = Get().storyResourceFolder.Find(chapterFolder);
    if (!stories) return false;
    for (const auto& story : *stories) {
        if (story == storyFolder) return true;
    }
    return false;
}

}  // namespace Game
