#pragma once

#include "Engine/Platform/OrderedMap.h"

#include <string>
#include <vector>

namespace Game {

// A chapter folder and a story folder: the key of every per-story service and data file.
struct StoryPath {
    std::string ChapterFolder;
    std::string StoryFolder;
};

// The static story folder table. Its order is the order of every iteration over stories.
class StoryResourceFolderManager {
public:
    using Structure = Engine::OrderedMap<std::string, std::vector<std::string>>;

    static const Structure& StoryResourceStructure();
    static std::vector<StoryPath> AllStoryPaths();
    static std::vector<std::string> AllChapters();
    static const std::vector<std::string>& ChapterUnlockOrder();
    static const std::vector<std::string>& ToBeContinuedChapters();

    // True when the table holds this chapter folder and story folder. Save paths are built
    // only from the table's entries, so nothing a caller passes reaches outside the save folder.
    static bool IsKnownStory(const std::string& chapterFolder, const std::string& storyFolder);

private:
    struct Table {
        Structure storyResourceFolder;
        std::vector<std::string> chapterUnlockOrder;
        std::vector<std::string> toBeContinuedChapters;
    };
    static const Table& Get();
};

}  // namespace Game
