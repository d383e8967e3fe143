/*
 * Checks the shipped JSON files of the stories, running every test once for each entry of Stories.
 * A test loads a file through File, takes a list out of it with Records and reads string fields
 * with Text. These helpers turn absent or mistyped data into empty values instead of failing, so a
 * test that must notice a missing file asserts first that its list is not empty. Names are then
 * matched across files, such as checkpoints against hints and items against language texts.
 */
#include "Engine/Platform/Json.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// A story whose shipped data files are checked.
struct StoryFolder {
    std::string chapter;
    std::string story;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoryFolder; failure messages then show "Chapter7/HomeStory" instead of raw bytes.
void PrintTo(const StoryFolder& folder, std::ostream* out) { *out << folder.chapter << "/" << folder.story; }

// Every story of the game; each story adds its own line.
const std::vector<StoryFolder> Stories = {
    {"Chapter7", "HomeStory"},
    {"Chapter8", "CatacombsStory"},
    {"Chapter9", "DesertStory"},
    {"Chapter10", "TempleStory"},
};

// The data files of one story, as the repository holds them.
class StoryDataTest : public ::testing::TestWithParam<StoryFolder> {
protected:
    void SetUp() override { Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR); }

    // Text that cannot be loaded and text that cannot be parsed both end as an empty object, so
    // callers see a file without keys.
    static Engine::Json Load(const std::string& resource) {
        auto text = Engine::Resources::LoadText(resource);
        auto json = text ? Engine::JsonText::Parse(*text) : std::nullopt;
        return json ? *json : Engine::Json::object();
    }
    // For the first story, File("rooms") loads "Data/Chapter7/HomeStory/rooms"; names are given
    // without an extension.
    Engine::Json File(const std::string& name) const {
        return Load("Data/" + GetParam().chapter + "/" + GetParam().story + "/" + name);
    }
    // Returns copies, because callers loop over Records(File(...), ...) and the loaded document is
    // gone before the loop body runs. The contains check comes first, since indexing a const Json
    // with an absent key is undefined.
    static std::vector<Engine::Json> Records(const Engine::Json& root, const std::string& key) {
        std::vector<Engine::Json> records;
        if (root.contains(key) && root[key].is_array()) {
            for (const auto& record : root[key]) records.push_back(record);
        }
        return records;
    }
    static std::string Text(const Engine::Json& record, const std::string& key) {
        return record.contains(key) && record[key].is_string() ? record[key].get<std::string>() : "";
    }

    // Room-scene names of rooms.json.
    std::set<std::string> RoomScenes() const {
        std::set<std::string> names;
        for (const auto& scene : Records(File("rooms"), "scenes")) names.insert(Text(scene, "name"));
        return names;
    }
};

TEST_P(StoryDataTest, CheckpointGraphIsAcyclicAndNamesOnlyItsOwnCheckpoints) {
    std::map<std::string, std::vector<std::string>> required;
    for (const auto& record : Records(File("checkpoints"), "checkpoints")) {
        // Indexing creates an entry even for a checkpoint that requires nothing, so the keys of
        // the map are the full set of known names.
        auto& list = required[Text(record, "name")];
        for (const auto& name : record.value("required", Engine::Json::array())) {
            // A requirement that is not a string is kept as its JSON text, so a number 5 can be
            // reported as the unknown "5" instead of throwing here.
            list.push_back(name.is_string() ? name.get<std::string>() : name.dump());
        }
    }
    ASSERT_FALSE(required.empty());
    for (const auto& [name, list] : required) {
        for (const auto& r : list) EXPECT_TRUE(required.count(r)) << name << " requires the unknown " << r;
    }

    // Depth-first walk: meeting a checkpoint still on the path is a cycle.
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string, Mark> marks;
    // Held in a std::function because the lambda calls itself. The marks outlive each walk, so a
    // finished checkpoint is not expanded again from another start.
    std::function<bool(const std::string&)> acyclicFrom = [&](const std::string& name) {
        // A first visit inserts Unseen, the zero value. The reference survives the insertions made
        // deeper in the recursion because std::map does not move its nodes.
        Mark& mark = marks[name];
        if (mark == Mark::OnPath) return false;
        if (mark == Mark::Done) return true;
        mark = Mark::OnPath;
        auto found = required.find(name);
        if (found != required.end()) {
            for (const auto& r : found->second) {
                // Leaving early keeps the path marked OnPath. With A requiring B and B requiring
                // A, the walk from A fails, and the later walk from B fails at once, so both names
                // are reported.
                if (!acyclicFrom(r)) return false;
            }
        }
        marks[name] = Mark::Done;
        return true;
    };
    for (const auto& [name, list] : required) EXPECT_TRUE(acyclicFrom(name)) << "a cycle through " << name;
}

TEST_P(StoryDataTest, EveryCheckpointHasAHintInAnExistingRoomScene) {
    const auto scenes = RoomScenes();
    // Keyed by checkpoint; the second loop asks only whether a key exists.
    std::map<std::string, std::string> hintScene;
    for (const auto& hint : Records(File("hints"), "hints")) {
        hintScene[Text(hint, "checkpoint")] = Text(hint, "sceneName");
        EXPECT_TRUE(scenes.count(Text(hint, "sceneName")))
            << Text(hint, "key") << " is shown in the unknown room scene '" << Text(hint, "sceneName") << "'";
    }
    for (const auto& record : Records(File("checkpoints"), "checkpoints")) {
        EXPECT_TRUE(hintScene.count(Text(record, "name"))) << "no hint for " << Text(record, "name");
    }
}

// The hint pop-up shows a hint's picture from the story's HintImages folder; a hint without one,
// or naming one that is not there, is shown bare (and warns) only when a player asks for it.
TEST_P(StoryDataTest, EveryHintHasItsPicture) {
    const std::string folder = "Assets/Data/" + GetParam().chapter + "/" + GetParam().story + "/HintImages/";
    for (const auto& hint : Records(File("hints"), "hints")) {
        const std::string image = Text(hint, "imageName");
        EXPECT_FALSE(image.empty()) << Text(hint, "key") << " (" << Text(hint, "checkpoint") << ") names no picture";
        // Without a name the search below would add a second, misleading failure for the same
        // hint.
        if (image.empty()) continue;
        EXPECT_TRUE(Engine::Resources::FindFile(folder + image, ".svg") || Engine::Resources::FindFile(folder + image, ".png"))
            << Text(hint, "key") << " names the picture '" << image << "', which is not in " << folder;
    }
}

TEST_P(StoryDataTest, EveryTextHasAllFourLanguages) {
    const auto texts = Records(File("languages"), "texts");
    ASSERT_FALSE(texts.empty());
    for (const auto& text : texts) {
        // A text without a languages object fails once for each of the four languages.
        const auto languages = text.value("languages", Engine::Json::object());
        for (const char* language : {"english", "romanian", "german", "french"}) {
            EXPECT_FALSE(Text(languages, language).empty()) << Text(text, "key") << " lacks " << language;
        }
    }
}

TEST_P(StoryDataTest, EveryItemHasATemplateThatExistsAndALabel) {
    std::set<std::string> keys;
    for (const auto& text : Records(File("languages"), "texts")) keys.insert(Text(text, "key"));
    for (const auto& item : Records(File("items"), "items")) {
        const std::string path = Text(item, "path");
        // The empty check goes first, so LoadText is not asked for an empty path.
        EXPECT_TRUE(!path.empty() && Engine::Resources::LoadText(path).has_value())
            << Text(item, "name") << " has no template at '" << path << "'";
        EXPECT_TRUE(keys.count(Text(item, "name"))) << Text(item, "name") << " has no label text";
    }
}

TEST_P(StoryDataTest, EveryRoomSceneIsInTheSceneTableAndItsFileExists) {
    // In this table "scenes" is an object from engine scene name to file, while in rooms.json it
    // is an array of records.
    const auto table = Load("Scenes/scenes").value("scenes", Engine::Json::object());
    const auto scenes = Records(File("rooms"), "scenes");
    ASSERT_FALSE(scenes.empty());
    for (const auto& scene : scenes) {
        const std::string engineScene = Text(scene, "sceneName");
        ASSERT_TRUE(table.contains(engineScene)) << Text(scene, "name") << ": '" << engineScene << "' is not in the table";
        const std::string file = Text(table, engineScene);
        EXPECT_TRUE(Engine::Resources::LoadText(file).has_value()) << engineScene << ": no file at " << file;
    }
}

// The story name becomes the suffix of the test name, so it must be unique among Stories and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stories, StoryDataTest, ::testing::ValuesIn(Stories),
                         [](const auto& info) { return info.param.story; });

}  // namespace
