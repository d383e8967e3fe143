// The shipped scene files: each is written in the formatter's layout, and each scene of the
// scene table loads and runs headless, as the game would start it, without a warning.

#include "Chapters/GameTypes.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Testing/TestWorld.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "tools/SceneFormat/SceneFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path SourceFolder = GAME_SOURCE_DIR;

// Binary mode keeps line endings as they are on disk, which matters because the layout test
// compares the text exactly. A file that can't be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SceneFormat, WritesTheCanonicalLayout) {
    // Keys of objects, transforms and components out of order, arrays spread over lines, a
    // reference spread out, fields in the author's order.
    const std::string messy = R"({"objects": [{"components": [{"fields": {"zeta": 1, "alpha": [1,
        2], "target": {"ref": "hud/SoundsPanel:Slider"}, "long": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21]},
        "type": "Lock", "enabled": false}], "transform": {"scale": [1, 1, 1], "position": [0, 1.5, -0.25]},
        "name": "Padlock", "children": [], "id": "padlock", "extra": "kept", "overrides": {"Inner/B": {"active": false, "name": "B"}}}],
        "scene": "Kitchen"})";
    // Known keys move into a fixed order, such as "scene" before "objects" and "id" before "name",
    // also inside an override; "extra" is kept and goes last. Under "fields" the order stays, so
    // "zeta" remains before "alpha". The two-number array is joined on one line, while the one
    // with 21 numbers gets a line for each.
    const std::string expected = R"({
  "scene": "Kitchen",
  "objects": [
    {
      "id": "padlock",
      "name": "Padlock",
      "transform": {
        "position": [0, 1.5, -0.25],
        "scale": [1, 1, 1]
      },
      "components": [
        {
          "type": "Lock",
          "enabled": false,
          "fields": {
            "zeta": 1,
            "alpha": [1, 2],
            "target": {"ref": "hud/SoundsPanel:Slider"},
            "long": [
              1,
              2,
              3,
              4,
              5,
              6,
              7,
              8,
              9,
              10,
              11,
              12,
              13,
              14,
              15,
              16,
              17,
              18,
              19,
              20,
              21
            ]
          }
        }
      ],
      "overrides": {
        "Inner/B": {
          "name": "B",
          "active": false
        }
      },
      "children": [],
      "extra": "kept"
    }
  ]
}
)";
    const auto formatted = SceneFormat::Format(messy);
    ASSERT_TRUE(formatted);
    EXPECT_EQ(*formatted, expected);
    // The file test below relies on this: it formats each file and expects the same text back, so
    // a layout that changed on a second pass could never satisfy it. value_or turns a failed
    // second pass into a mismatch.
    EXPECT_EQ(SceneFormat::Format(*formatted).value_or(""), *formatted) << "the layout is a fixed point";
    // A controller keeps its own key order; only the layout changes.
    EXPECT_EQ(SceneFormat::Format(R"({"states": {"B": {}, "A": {"keys": [[0, 1]]}}, "defaultState": "A"})").value_or(""),
              "{\n  \"states\": {\n    \"B\": {},\n    \"A\": {\n      \"keys\": [\n        [0, 1]\n      ]\n    }\n  },\n"
              "  \"defaultState\": \"A\"\n}\n");
    std::string error;
    // Cut-off JSON must give no result and fill in the error, which the file test prints.
    EXPECT_FALSE(SceneFormat::Format("{\"objects\": [", &error));
    EXPECT_FALSE(error.empty());
}

TEST(SceneFiles, EveryFileUnderScenesIsInTheFormattersLayout) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder / "Scenes")) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Guards against a pass with nothing checked, for instance when the folder holds no .json
    // file.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        // The path relative to the source folder, with forward slashes on every platform, keeps
        // the messages the same on each machine.
        const std::string name = fs::relative(file, SourceFolder).generic_string();
        const std::string text = ReadFile(file);
        std::string error;
        const auto formatted = SceneFormat::Format(text, &error);
        if (!formatted) {
            // Failures here are not fatal, so one run names every file that needs attention.
            ADD_FAILURE() << name << " is not JSON: " << error;
        } else if (*formatted != text) {
            ADD_FAILURE() << name << " is not in the canonical layout: run the formatter, ./tools/format-scenes.sh "
                          << "(or build/<dir>/scene_format from the source folder)";
        }
    }
}

std::vector<std::string> TableScenes() {
    std::vector<std::string> names;
    // The last argument turns exceptions off: broken or empty text gives a discarded value, which
    // is not an object, so the function returns an empty list and the caller's check for emptiness
    // fails the test. The ordered type keeps the scenes in the file's order.
    const auto table = nlohmann::ordered_json::parse(ReadFile(SourceFolder / "Scenes/scenes.json"), nullptr, false);
    // The order of the conditions matters: indexing a constant JSON object with a key it lacks is
    // undefined, so contains() has to come first.
    if (!table.is_object() || !table.contains("scenes") || !table["scenes"].is_object()) return names;
    for (const auto& entry : table["scenes"].items()) names.push_back(entry.key());
    return names;
}

TEST(SceneFiles, EverySceneOfTheTableLoadsAndRunsWithoutAWarning) {
    const std::vector<std::string> scenes = TableScenes();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        {
            // As `game --headless --frames 120 --scene <name>` runs it: fresh game state, the
            // real resource root, every type registered, two seconds of frames, then quitting.
            Engine::Testing::TestWorld world;
            Engine::Paths::SetResourceRoot(SourceFolder);
            Game::ProviderRegistry::ResetAll();
            Engine::StoredSettings::ResetInstance();
            Game::RegisterGameTypes();
            world.LoadScene(scene);
            // Confirms that the requested scene is the active one before any frame runs.
            EXPECT_EQ(world.GetWorld().ActiveSceneName(), scene);
            world.Step(120);
            // Shut down before the log is read, so that warnings given while quitting count as
            // well.
            world.GetWorld().Shutdown();
            for (const auto& entry : world.Log().Entries()) {
                // The comparison takes in Warning and every level ordered above it. Each such
                // entry becomes a failure of its own, so a scene's messages all appear together.
                if (entry.level >= Engine::LogLevel::Warning) ADD_FAILURE() << scene << " logged: " << entry.message;
            }
        }
        // Runs after the inner block has destroyed the TestWorld, so the next scene starts without
        // this one's world or providers.
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }
}

}  // namespace
