/*
 * Cross-checks the story's JSON files against each other and against the resources they name. The
 * checkpoint graph, the scene names and the text keys are gathered first, because the later loops
 * look up hints, items, soundtracks and starting rooms in them. Most checks are non-fatal, so one
 * run can report several broken references.
 */
#include "tests/Chapters/Catacombs/CatacombsRoomTest.h"

#include "Engine/Platform/Json.h"
#include "Engine/Platform/Resources.h"

#include <functional>
#include <set>

namespace {

// A file that is missing and one that does not parse end the same way: a recorded failure and an
// empty object in place of the data.
Engine::Json Data(const std::string& file) {
    const auto text = Engine::Resources::LoadText("Data/Chapter8/CatacombsStory/" + file);
    const auto json = text ? Engine::JsonText::Parse(*text) : std::nullopt;
    if (!json) ADD_FAILURE() << "unreadable " << file;
    return json.value_or(Engine::Json::object());
}

class CatacombsDataTest : public CatacombsRoomTest {};

// The story's data hangs together: a graph without cycles over known names, a hint for every
// checkpoint in a room scene of the story, every text in the four languages, a template for
// every item and for every soundtrack.
TEST_F(CatacombsDataTest, TheStoryDataHangsTogether) {
    // Each file is kept whole while its lists are walked.
    const auto checkpointsData = Data("checkpoints");
    // Walking a list inside a temporary returned by Data could leave the loop reading a destroyed
    // object, hence the named values.
    const auto roomsData = Data("rooms");
    const auto languagesData = Data("languages");
    const auto hintsData = Data("hints");
    const auto itemsData = Data("items");
    const auto startingroomsData = Data("starting_rooms");
    std::map<std::string, std::vector<std::string>> required;
    for (const auto& checkpoint : checkpointsData["checkpoints"]) {
        required[checkpoint["name"]] = checkpoint["required"].get<std::vector<std::string>>();
    }
    // Entries sharing a name collapse into one in the map, so this counts distinct checkpoints.
    EXPECT_EQ(required.size(), 44u);
    std::set<std::string> done, visiting;
    // Depth-first walk: visiting holds the names on the current path, done those already finished.
    // If A requires B and B requires A, the walk goes A, B, A and finds A still in visiting. A
    // failed assertion leaves only the current call, so the recursion still ends.
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        ASSERT_TRUE(required.contains(name)) << name;
        ASSERT_FALSE(visiting.contains(name)) << "cycle through " << name;
        if (done.contains(name)) return;
        visiting.insert(name);
        for (const auto& before : required[name]) visit(before);
        visiting.erase(name);
        done.insert(name);
    };
    for (const auto& [name, _] : required) visit(name);

    std::set<std::string> scenes;
    for (const auto& scene : roomsData["scenes"]) scenes.insert(scene["name"]);
    std::set<std::string> texts;
    for (const auto& text : languagesData["texts"]) {
        for (const char* language : {"english", "romanian", "german", "french"}) {
            // A language that is absent reads as an empty string and fails just like an empty
            // translation.
            EXPECT_FALSE(text["languages"].value(language, "").empty()) << text["key"] << " " << language;
        }
        texts.insert(text["key"]);
    }
    std::set<std::string> hinted;
    for (const auto& hint : hintsData["hints"]) {
        hinted.insert(hint["checkpoint"]);
        EXPECT_TRUE(scenes.contains(hint["sceneName"])) << hint["key"];
        EXPECT_TRUE(texts.contains(hint["key"])) << hint["key"];
    }
    for (const auto& [name, _] : required) EXPECT_TRUE(hinted.contains(name)) << name;
    for (const auto& item : itemsData["items"]) {
        EXPECT_TRUE(texts.contains(item["name"])) << item["name"];
        EXPECT_TRUE(Engine::Resources::LoadText(item["path"].get<std::string>())) << item["path"];
    }
    const auto soundtracks = Data("soundtracks");
    EXPECT_TRUE(Engine::Resources::LoadText(soundtracks["global_soundtrack"].get<std::string>()));
    for (const auto& room : soundtracks["rooms"]) {
        EXPECT_TRUE(scenes.contains(room["room_name"])) << room["room_name"];
        EXPECT_TRUE(Engine::Resources::LoadText(room["default_soundtrack"].get<std::string>())) << room["room_name"];
        // The conditionals are optional; a room without them is walked as an empty list.
        for (const auto& conditional : room.value("conditionals", Engine::Json::array())) {
            EXPECT_TRUE(required.contains(conditional["checkpoint_name"]));
            EXPECT_TRUE(Engine::Resources::LoadText(conditional["soundtrack"].get<std::string>()));
        }
    }
    for (const auto& start : startingroomsData["starting_rooms"]) {
        EXPECT_TRUE(required.contains(start["checkpoint_name"]));
        EXPECT_TRUE(scenes.contains(start["scene_name"]));
    }
}

}  // namespace
