/*
 * Describes the progress file as chapters that hold solved stories, such as
 * {"reachedChapters":[{"name":"A","solvedStories":[{"name":"B"}]}]}. The conversions are found
 * through the records' namespace, also when the library converts a vector of them.
 */
#pragma once

#include "Engine/Platform/Json.h"

#include <string>
#include <vector>

namespace Game {

// The records of "chapter_progress.json".
struct SolvedStoryJSON {
    std::string name;
};

struct ChapterJSON {
    std::string name;
    std::vector<SolvedStoryJSON> solvedStories;
};

struct ChapterProgressFileJSON {
    std::vector<ChapterJSON> reachedChapters;
};

void from_json(const Engine::Json& json, SolvedStoryJSON& record);
void to_json(Engine::Json& json, const SolvedStoryJSON& record);
void from_json(const Engine::Json& json, ChapterJSON& record);
void to_json(Engine::Json& json, const ChapterJSON& record);
void from_json(const Engine::Json& json, ChapterProgressFileJSON& record);
void to_json(Engine::Json& json, const ChapterProgressFileJSON& record);

}  // namespace Game
