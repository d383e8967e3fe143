/*
 * Reads the story's JSON from the source tree and checks that names used in one file are defined
 * in another, without running the game. Checkpoints, rooms and texts are gathered first, and later
 * sections look their references up in them, so the order of the sections matters. The lookups are
 * EXPECTs, so one run can list several broken references.
 */
#include "Engine/Platform/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path Source = GAME_SOURCE_DIR;

// A file that cannot be opened leaves the text empty. The check is an EXPECT because ASSERT
// returns without a value, which a function returning Json cannot do.
Engine::Json Read(const std::filesystem::path& relative) {
    std::ifstream file(Source / relative);
    std::stringstream text;
    text << file.rdbuf();
    auto json = Engine::JsonText::Parse(text.str());
    EXPECT_TRUE(json.has_value()) << relative;
    return json.value_or(Engine::Json::object());
}
Engine::Json Story(const std::string& name) { return Read("Data/Chapter10/TempleStory/" + name + ".json"); }
// Resource names in the data carry no extension and are relative to the source root.
bool Exists(const std::string& resource) { return std::filesystem::exists(Source / (resource + ".json")); }

// The Temple story's data files agree with each other and with the scenes they name.
TEST(TempleDataTest, TheStoryDataHangsTogether) {
    const auto checkpoints = Story("checkpoints");
    const auto roomScenes = Story("rooms");
    const auto languages = Story("languages");
    const auto hints = Story("hints");
    const auto items = Story("items");
    const auto startingRooms = Story("starting_rooms");
    const auto stages = Story("character_stages");
    const auto sceneTable = Read("Scenes/scenes.json");
    std::map<std::string, std::vector<std::string>> required;
    for (const auto& checkpoint : checkpoints["checkpoints"]) {
        required[checkpoint["name"]] = checkpoint["required"].get<std::vector<std::string>>();
    }
    std::set<std::string> done;
    std::set<std::string> visiting;
    // Walks depth first. A name is in visiting only while its own requirements are walked, so
    // meeting it there again is a cycle, as when A needs B and B needs A. A requirement shared by
    // two checkpoints is already in done and is skipped. A failed ASSERT leaves only this call of
    // the lambda, which is a std::function so that it can call itself.
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        ASSERT_TRUE(required.count(name)) << "unknown checkpoint " << name;
        ASSERT_FALSE(visiting.count(name)) << "cycle through " << name;
        if (done.count(name)) return;
        visiting.insert(name);
        for (const auto& before : required[name]) visit(before);
        visiting.erase(name);
        done.insert(name);
    };
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(required.empty());
    for (const auto& [name, _] : required) visit(name);

    std::set<std::string> rooms;
    const auto& table = sceneTable["scenes"];
    for (const auto& scene : roomScenes["scenes"]) {
        rooms.insert(scene["name"].get<std::string>());
        EXPECT_TRUE(table.contains(scene["sceneName"].get<std::string>())) << scene["sceneName"];
    }
    // A second pass, because a neighbour may stand later in the list than the scene that names it.
    for (const auto& scene : roomScenes["scenes"]) {
        for (const char* side : {"left", "right", "top", "bottom"}) {
            if (scene.contains(side)) { EXPECT_TRUE(rooms.count(scene[side].get<std::string>())) << scene[side]; }
        }
    }

    std::set<std::string> texts;
    for (const auto& text : languages["texts"]) {
        texts.insert(text["key"].get<std::string>());
        for (const char* language : {"english", "romanian", "german", "french"}) {
            // A missing language counts as an empty text and fails the same way.
            EXPECT_FALSE(text["languages"].value(language, std::string()).empty()) << text["key"] << " " << language;
        }
    }
    std::set<std::string> hinted;
    for (const auto& hint : hints["hints"]) {
        hinted.insert(hint["checkpoint"].get<std::string>());
        // A hint's sceneName is matched against the rooms' names, not against the sceneName they
        // use for the scene table.
        EXPECT_TRUE(rooms.count(hint["sceneName"].get<std::string>())) << hint["sceneName"];
        EXPECT_TRUE(texts.count(hint["key"].get<std::string>())) << hint["key"];
    }
    // The other direction: each checkpoint needs at least one hint.
    for (const auto& [name, _] : required) EXPECT_TRUE(hinted.count(name)) << "no hint for " << name;

    for (const auto& item : items["items"]) {
        // The item's name doubles as the key of its text.
        EXPECT_TRUE(texts.count(item["name"].get<std::string>())) << item["name"];
        EXPECT_TRUE(Exists(item["path"].get<std::string>())) << item["path"];
    }
    for (const auto& start : startingRooms["starting_rooms"]) {
        EXPECT_TRUE(required.count(start["checkpoint_name"].get<std::string>())) << start["checkpoint_name"];
        EXPECT_TRUE(rooms.count(start["scene_name"].get<std::string>())) << start["scene_name"];
    }
    for (const auto& stage : stages["stages"]) {
        if (stage.contains("checkpoint")) {
            EXPECT_TRUE(required.count(stage["checkpoint"].get<std::string>())) << stage["key"];
        }
    }
    const auto soundtracks = Story("soundtracks");
    EXPECT_TRUE(Exists(soundtracks["global_soundtrack"].get<std::string>()));
    for (const auto& room : soundtracks["rooms"]) {
        EXPECT_TRUE(rooms.count(room["room_name"].get<std::string>())) << room["room_name"];
        EXPECT_TRUE(Exists(room["default_soundtrack"].get<std::string>())) << room["default_soundtrack"];
        // Conditional soundtracks are optional; the default one is not.
        if (!room.contains("conditionals")) continue;
        for (const auto& conditional : room["conditionals"]) {
            EXPECT_TRUE(required.count(conditional["checkpoint_name"].get<std::string>()));
            EXPECT_TRUE(Exists(conditional["soundtrack"].get<std::string>())) << conditional["soundtrack"];
        }
    }
}

}  // namespace
