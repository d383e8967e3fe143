/*
 * Converts the nested progress records to and from JSON; reading or writing the root pulls in the
 * chapters, and these their stories.
 */
#include "GameController/ChapterProgress/ChapterProgressJSON.h"

#include "GameController/Generics/JsonRecords.h"

namespace Game {

namespace {
// Passed to ReadRecordList beside the key of the list being read.
constexpr const char* FileName = "chapter_progress.json";
}

void from_json(const Engine::Json& json, SolvedStoryJSON& record) { json.at("name").get_to(record.name); }

void to_json(Engine::Json& json, const SolvedStoryJSON& record) { json = Engine::Json{{"name", record.name}}; }

void from_json(const Engine::Json& json, ChapterJSON& record) {
    // A chapter without a "name" makes at() throw, as does a story without one.
    json.at("name").get_to(record.name);
    record.solvedStories = ReadRecordList<SolvedStoryJSON>(json, "solvedStories", FileName);
}

void to_json(Engine::Json& json, const ChapterJSON& record) {
    json = Engine::Json{{"name", record.name}, {"solvedStories", record.solvedStories}};
}

void from_json(const Engine::Json& json, ChapterProgressFileJSON& record) {
    record.reachedChapters = ReadRecordList<ChapterJSON>(json, "reachedChapters", FileName);
}

void to_json(Engine::Json& json, const ChapterProgressFileJSON& record) {
    json = Engine::Json{{"reachedChapters", record.reachedChapters}};
}

}  // namespace Game
