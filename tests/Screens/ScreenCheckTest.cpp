// Every scene of the scene table, looked at as a player sees it (see ScreenCheck.h), on three
// screen shapes; a room scene also with every checkpoint of its story reached. One test per
// scene, grouped by folder, so that one story's faults can be listed alone:
//
//     ctest --test-dir build/release -R 'Home/ScreenCheck'               # a story (or Shared)
//     build/release/test_Screens --gtest_filter='*Layout/HomeKitchen'    # one scene's layout faults
//     build/release/test_Screens --gtest_filter='*/HomeKitchen'          # and its pictures

#include "tests/Screens/ScreenCheck.h"
#include "tests/Support/ShippedRoomTestSupport.h"

#include "Engine/Backends/FontLibrary.h"
#include "Engine/Core/SceneTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

namespace {

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

// Phones and tablets: 16:9 first (pictures are judged on it), then 4:3 and the long 2:1.
constexpr ScreenShape Shapes[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}, {"2:1", 1440, 720}};

const char* const StoryFolders[] = {"Home", "Catacombs", "Desert", "Temple"};

// The puzzles' demo scenes (played with `game --scene <Name>`); the backend's own test scene is no
// player's screen.
constexpr const char* DemoSceneFolder = "Scenes/Test";
constexpr const char* BackendTestScene = "BackendTest";

// The scene table's engine scenes whose file is in that folder of Scenes/ ("Shared": every
// folder but the four stories', and the demo scenes).
std::vector<std::string> ScenesIn(const std::string& group) {
    std::vector<std::string> names;
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Scenes/scenes.json");
    const nlohmann::json table = nlohmann::json::parse(file, nullptr, false);
    if (!table.is_object() || !table.contains("scenes") || !table["scenes"].is_object()) return names;
    for (const auto& [name, path] : table["scenes"].items()) {
        if (!path.is_string()) continue;
        const std::string& file = path.get_ref<const std::string&>();
        const std::string folder = file.substr(0, file.find('/', file.find('/') + 1));
        const bool story = std::any_of(std::begin(StoryFolders), std::end(StoryFolders),
                                       [&](const char* s) { return folder == std::string("Scenes/") + s; });
        if (group == "Shared" ? !story : folder == "Scenes/" + group) names.push_back(name);
    }
    if (group == "Shared") {
        std::vector<std::string> demos;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GAME_SOURCE_DIR) / DemoSceneFolder, error)) {
            const std::string name = entry.path().stem().string();
            if (entry.path().extension() == ".json" && name != BackendTestScene) demos.push_back(name);
        }
        std::sort(demos.begin(), demos.end());
        names.insert(names.end(), demos.begin(), demos.end());
    }
    return names;
}

class ScreenCheckTest : public ShippedRoomTest, public ::testing::WithParamInterface<std::string> {
protected:
    static void SetUpTestSuite() { fonts = std::make_unique<Engine::FontLibrary>(); }
    static void TearDownTestSuite() { fonts.reset(); }

    // The story and room scene that show this engine scene, when it is a room scene.
    static std::optional<std::pair<std::string, std::string>> RoomSceneOf(const std::string& engineScene) {
        for (const auto& [chapter, stories] : Game::RoomService::Instance().Rooms()) {
            for (const auto& [story, room] : stories) {
                if (!room) continue;
                for (const auto& scene : room->Scenes) {
                    if (scene && scene->SceneName() == engineScene) return std::make_pair(story, scene->Name());
                }
            }
        }
        return std::nullopt;
    }

    // As `game --scene <name>` starts it: fresh game state, then half a second of frames.
    void LoadAlone(const std::string& scene, const ScreenShape& shape) {
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
        Engine::StoredSettings::ResetInstance();
        Engine::Screen::SetSize(shape.width, shape.height);
        auto& table = Engine::World::Current().Scenes();
        if (!table.Contains(scene)) table.Register(scene, std::string(DemoSceneFolder) + "/" + scene);
        world.LoadScene(scene);
        Step(30);
    }

    // Looks at the scene on each screen shape as a player first sees it and, for a room scene,
    // again with every checkpoint of its story reached.
    void CheckOn(const std::vector<const ScreenShape*>& shapes, ScreenCheck::Options options) {
        options.judgeInterface = false;  // judged once, in Shared/InterfaceCheckTest.Shows/RoomInterface
        const std::string scene = GetParam();
        const auto room = RoomSceneOf(scene);
        std::set<std::string> seen;
        for (const ScreenShape* shape : shapes) {
            SetScreenSize(shape->width, shape->height);
            if (!room) {
                LoadAlone(scene, *shape);
                ASSERT_EQ(ActiveScene(), scene);
                Report(ScreenCheck::Faults(*fonts, options), *shape, "", seen);
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(EnterRoom(room->first, room->second));
            Report(ScreenCheck::Faults(*fonts, options), *shape, "", seen);
            RoomProgress everything;
            for (const auto& [name, checkpoint] : Controller().CheckpointService()->Checkpoints()) everything.Reached({name});
            ASSERT_NO_FATAL_FAILURE(EnterRoom(room->first, room->second, everything));
            Report(ScreenCheck::Faults(*fonts, options), *shape, " with every checkpoint reached", seen);
        }
    }

    void Report(const std::vector<std::string>& faults, const ScreenShape& shape, const std::string& when, std::set<std::string>& seen) {
        for (const std::string& fault : faults) {
            // The same fault at every checkpoint is one fault.
            if (!seen.insert(std::string(shape.name) + fault).second) continue;
            ADD_FAILURE() << GetParam() << " at " << shape.name << when << ": " << fault;
        }
    }

    static std::unique_ptr<Engine::FontLibrary> fonts;
};

std::unique_ptr<Engine::FontLibrary> ScreenCheckTest::fonts;

// Every picture drawn is a picture of its own, sharp on a 1280x720 screen (the shape changes
// only how much of the room is seen, so one look at 16:9 is enough).
TEST_P(ScreenCheckTest, Pictures) {
    ScreenCheck::Options options;
    options.layout = false;
    CheckOn({&Shapes[0]}, options);
}

// Texts fit and overlap nothing; tappable areas are on the screen, clear of the interface and
// of each other.
TEST_P(ScreenCheckTest, Layout) {
    ScreenCheck::Options options;
    options.pictures = false;
    CheckOn({&Shapes[0], &Shapes[1], &Shapes[2]}, options);
}

// The room interface, at rest and with each of its pop-ups open as a player opens them, in a room
// of the Home story that has a hint to show: one test each, with the "Shared" screens. Only the
// interface's (or the pop-up's) own texts, pictures and controls are judged; the room behind is
// its own test's business.
struct InterfaceScreen {
    const char* name;
    // The taps on UI elements that open it, and the objects judged.
    std::vector<const char*> taps;
    std::vector<const char*> judged;
    // The items the player holds.
    std::vector<std::string> holding = {};
};

constexpr const char* InterfaceRoom = "HomeWorkshopWood";

const InterfaceScreen InterfaceScreens[] = {
    {"RoomInterface", {}, {"Room/RoomInterface", "Hud"}},
    {"SettingsMenu", {"Hud/SettingsMenu/SettingsButton"}, {"Hud/SettingsMenu"}},
    {"SoundsPanel", {"Hud/SettingsMenu/SettingsButton", "Hud/SettingsMenu/SoundsItem"}, {"Hud/SoundsPanel"}},
    {"HintPopUp", {"Hud/HintButton"}, {"Hud/HintContainer/HintPopUp"}},
    // More items than the bar shows (its chevron is out), the first selected, its name shown.
    {"InventoryBar",
     {"Hud/InventoryBar/Content/ItemContainer"},
     {"Hud", "Hud/ItemLabelPanel", "Hud/InventoryBar/MoreBelow"},
     {"ClosetGrid", "Matches", "Potion", "Marker", "Eraser", "Frog", "Shovel"}},
};

class InterfaceCheckTest : public ScreenCheckTest {};

TEST_P(InterfaceCheckTest, Shows) {
    const InterfaceScreen& screen = *std::find_if(std::begin(InterfaceScreens), std::end(InterfaceScreens),
                                                  [&](const InterfaceScreen& s) { return GetParam() == s.name; });
    const auto room = RoomSceneOf(InterfaceRoom);
    ASSERT_TRUE(room.has_value()) << InterfaceRoom << " is no room scene";
    std::set<std::string> seen;
    for (const ScreenShape& shape : Shapes) {
        SetScreenSize(shape.width, shape.height);
        ASSERT_NO_FATAL_FAILURE(EnterRoom(room->first, room->second, RoomProgress().Holding(screen.holding)));
        for (const char* tap : screen.taps) {
            TapUi(tap);
            StepSeconds(0.6);  // its opening animation
        }
        ScreenCheck::Options options;
        options.pictures = &shape == &Shapes[0];
        for (const char* path : screen.judged) {
            options.within.push_back(Find(path));
            ASSERT_NE(options.within.back(), nullptr) << path << " is not shown";
        }
        Report(ScreenCheck::Faults(*fonts, options), shape, "", seen);
    }
}

std::string SceneName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Shared, ScreenCheckTest, ::testing::ValuesIn(ScenesIn("Shared")), SceneName);
INSTANTIATE_TEST_SUITE_P(Shared, InterfaceCheckTest, ::testing::Values("RoomInterface", "SettingsMenu", "SoundsPanel", "HintPopUp", "InventoryBar"),
                         SceneName);
INSTANTIATE_TEST_SUITE_P(Home, ScreenCheckTest, ::testing::ValuesIn(ScenesIn("Home")), SceneName);
INSTANTIATE_TEST_SUITE_P(Catacombs, ScreenCheckTest, ::testing::ValuesIn(ScenesIn("Catacombs")), SceneName);
INSTANTIATE_TEST_SUITE_P(Desert, ScreenCheckTest, ::testing::ValuesIn(ScenesIn("Desert")), SceneName);
INSTANTIATE_TEST_SUITE_P(Temple, ScreenCheckTest, ::testing::ValuesIn(ScenesIn("Temple")), SceneName);

}  // namespace
