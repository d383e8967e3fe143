/*
 * Checks the game's real data files against each other. The services are built from them first, so
 * that loading problems land in the log, and the same files are then read again as raw JSON,
 * because a loader may drop a broken reference and so hide it from the finished objects. Broken
 * references are gathered as text lines and reported together. The last tests check scene names
 * across all stories and start the game on each room scene in turn.
 */
#include "Engine/Platform/Json.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Resources.h"
#include "GameController/Achievement/AchievementProviders.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/CharacterProgress/CharacterProgressProviders.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorageProvider.h"
#include "GameController/GameController.h"
#include "GameController/Generics/StoryResourceFolderManager.h"
#include "GameController/Hints/HintProviders.h"
#include "GameController/HintsProgress/SeenHintProviders.h"
#include "GameController/Inventory/InventoryProviders.h"
#include "GameController/Items/ItemDefinitionProviders.h"
#include "GameController/Languages/LanguageProviders.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameController/Rooms/RoomService.h"
#include "GameController/Soundtracks/SoundtrackProviders.h"
#include "GameController/StartingRooms/StartingRoomProviders.h"
#include "GameStateTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using Game::StoryPath;
using Game::StoryResourceFolderManager;

namespace {

// The game's own data files, read from the repository.
class DataFilesTest : public GameStateTest {
protected:
    // The resource root is changed after the base fixture has done its own setup. GAME_SOURCE_DIR
    // is a macro the build has to define as the source directory.
    void SetUp() override {
        GameStateTest::SetUp();
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
    }

    // Builds every provider, so that every data file of every story is read.
    static void LoadEverything() {
        // The returned pointers are ignored here, since what counts is the side effect of loading:
        // the files are read and their problems logged. A null result is caught later, in
        // Problems.
        Game::RoomService::Instance();
        for (const auto& path : StoryResourceFolderManager::AllStoryPaths()) {
            const auto& c = path.ChapterFolder;
            const auto& s = path.StoryFolder;
            Game::CheckpointServiceProvider::Instance().GetInstance(c, s);
            Game::PlayerProgressServiceProvider::Instance().GetInstance(c, s);
            Game::EnvironmentStorageProvider::Instance().GetStorage(c, s);
            Game::ItemDefinitionServiceProvider::Instance().GetService(c, s);
            Game::InventoryServiceProvider::Instance().GetInstance(c, s);
            Game::HintServiceProvider::Instance().GetInstance(c, s);
            Game::SeenHintServiceProvider::Instance().GetInstance(c, s);
            Game::LanguageServiceProvider::Instance().GetInstance(c, s);
            Game::SoundtrackServiceProvider::Instance().GetInstance(c, s);
            Game::StartingRoomServiceProvider::Instance().GetInstance(c, s);
            Game::AchievementServiceProvider::Instance().GetInstance(c, s);
            Game::CharacterProgressServiceProvider::Instance().GetInstance(c, s);
        }
        Game::ChapterProgressService::Instance();
    }

    // A missing or unparsable file turns into an empty object, so the record loops below simply
    // find nothing. Checks on single values still speak up: without a soundtracks file, for
    // example, the global soundtrack is reported as missing.
    static Engine::Json Raw(const StoryPath& path, const std::string& file) {
        auto text = Engine::Resources::LoadText(Game::StoryDataPath(path.ChapterFolder, path.StoryFolder, file));
        auto json = text ? Engine::JsonText::Parse(*text) : std::nullopt;
        return json ? *json : Engine::Json::object();
    }

    // Returns copies, not references into the root. Callers pass the temporary made by Raw and
    // loop over the result, and that temporary is gone before the first pass of the loop. A
    // missing key or a value that is no array gives no records.
    static std::vector<Engine::Json> Records(const Engine::Json& root, const std::string& key) {
        std::vector<Engine::Json> records;
        if (root.contains(key) && root[key].is_array()) {
            for (const auto& record : root[key]) records.push_back(record);
        }
        return records;
    }

    // A missing key and a value of another type both read as the empty string, so one emptiness
    // test at the caller covers the two.
    static std::string Text(const Engine::Json& record, const std::string& key) {
        return record.contains(key) && record[key].is_string() ? record[key].get<std::string>() : "";
    }

    // Every broken reference of one story, as readable lines.
    static std::vector<std::string> Problems(const StoryPath& path) {
        std::vector<std::string> problems;
        const std::string story = path.ChapterFolder + "/" + path.StoryFolder;
        // A line reads like "Chapter7/HomeStory/hints: no hint for 'A'", which names the story and
        // the file to open.
        auto report = [&](const std::string& file, const std::string& what) {
            problems.push_back(story + "/" + file + ": " + what);
        };

        const auto* room = Game::RoomService::Instance().Find(path.ChapterFolder, path.StoryFolder);
        const auto* checkpoints =
            Game::CheckpointServiceProvider::Instance().GetInstance(path.ChapterFolder, path.StoryFolder);
        const auto* texts = Game::LanguageServiceProvider::Instance().GetInstance(path.ChapterFolder, path.StoryFolder);
        const auto* hints = Game::HintServiceProvider::Instance().GetInstance(path.ChapterFolder, path.StoryFolder);
        // The lambdas below dereference these pointers without a check, so the method has to stop
        // here when one is null.
        if (!room || !checkpoints || !texts || !hints) {
            report("*", "the story's services could not be built");
            return problems;
        }
        auto isScene = [&](const std::string& name) { return room->FindSceneByName(name) != nullptr; };
        auto isCheckpoint = [&](const std::string& name) { return checkpoints->Find(name) != nullptr; };
        auto isText = [&](const std::string& key) { return texts->Data().Contains(key); };

        // Reports the problem unless the condition holds.
        auto expect = [&](bool holds, const std::string& file, const std::string& what) {
            if (!holds) report(file, what);
        };
        auto quoted = [](const std::string& name) { return "'" + name + "'"; };

        expect(!room->Scenes.empty(), "rooms", "no room scene");
        for (const auto& scene : Records(Raw(path, "rooms"), "scenes")) {
            const std::string name = Text(scene, "name");
            expect(!Text(scene, "sceneName").empty(), "rooms", quoted(name) + " has no engine scene");
            for (const char* side : {"left", "right", "top", "bottom"}) {
                // A neighbour is optional and is only checked when its key is present. A present
                // key with a value that is no string still fails, because Text then gives an empty
                // name.
                expect(!scene.contains(side) || isScene(Text(scene, side)), "rooms",
                       quoted(name) + " has the unknown " + side + " neighbour " + quoted(Text(scene, side)));
            }
        }

        expect(!checkpoints->Checkpoints().Empty(), "checkpoints", "no checkpoint");
        // Reads the raw records, since the loaded graph has already lost the names it could not
        // link and would look complete.
        for (const auto& record : Records(Raw(path, "checkpoints"), "checkpoints")) {
            for (const auto& required : record.value("required", Engine::Json::array())) {
                // The type test must come first, because converting another JSON type to a string
                // throws. The message uses dump for the same reason: it can print a number or an
                // object as well.
                expect(required.is_string() && isCheckpoint(required.get<std::string>()), "checkpoints",
                       quoted(Text(record, "name")) + " requires the unknown " + required.dump());
            }
        }
        // Playing in any order, every checkpoint becomes solvable at some point and has a hint.
        std::set<std::string> reached;
        // Repeats whole passes until one adds nothing. If B requires A and stands before it in the
        // file, the first pass reaches only A, the second reaches B and the third ends the loop.
        // It must end, as each further pass needs at least one new name in a finite set.
        for (bool progress = true; progress;) {
            progress = false;
            for (const auto& [name, checkpoint] : checkpoints->Checkpoints()) {
                if (reached.count(name)) continue;
                // With no requirements all_of is true, which is how the first checkpoints get in.
                const bool solvable = std::all_of(checkpoint.Required.begin(), checkpoint.Required.end(),
                                                  [&](const Game::Checkpoint* r) { return reached.count(r->Name); });
                if (solvable) {
                    reached.insert(name);
                    progress = true;
                }
            }
        }
        for (const auto& [name, checkpoint] : checkpoints->Checkpoints()) {
            expect(reached.count(name) != 0, "checkpoints", quoted(name) + " can never be reached");
            // Hints are checked in both directions: here each checkpoint needs one, and below each
            // hint record must name a known checkpoint.
            expect(hints->Find(name) != nullptr, "hints", "no hint for " + quoted(name));
        }

        for (const auto& hint : Records(Raw(path, "hints"), "hints")) {
            expect(isCheckpoint(Text(hint, "checkpoint")), "hints",
                   "unknown checkpoint " + quoted(Text(hint, "checkpoint")));
            expect(isScene(Text(hint, "sceneName")), "hints", "unknown room scene " + quoted(Text(hint, "sceneName")));
            expect(isText(Text(hint, "key")), "hints", "unknown text " + quoted(Text(hint, "key")));
        }

        for (const auto& item : Records(Raw(path, "items"), "items")) {
            expect(!Text(item, "path").empty(), "items", quoted(Text(item, "name")) + " has no template path");
            // An item's name doubles as the key of its label in the language file, so renaming an
            // item means renaming the text as well.
            expect(isText(Text(item, "name")), "items", quoted(Text(item, "name")) + " has no label text");
        }

        // Kept in a variable because two parts of it are used: the single global entry and the
        // list of rooms.
        const auto soundtracks = Raw(path, "soundtracks");
        expect(!Text(soundtracks, "global_soundtrack").empty(), "soundtracks", "no global soundtrack");
        for (const auto& entry : Records(soundtracks, "rooms")) {
            const std::string name = Text(entry, "room_name");
            expect(isScene(name), "soundtracks", "unknown room scene " + quoted(name));
            expect(!Text(entry, "default_soundtrack").empty(), "soundtracks", quoted(name) + " has no music");
            // The conditionals are nested inside a room's entry, so Records is applied to that
            // entry and not to the file's root.
            for (const auto& conditional : Records(entry, "conditionals")) {
                expect(isCheckpoint(Text(conditional, "checkpoint_name")), "soundtracks",
                       "unknown checkpoint " + quoted(Text(conditional, "checkpoint_name")));
                expect(!Text(conditional, "soundtrack").empty(), "soundtracks",
                       quoted(name) + " has a silent conditional");
            }
        }

        for (const auto& entry : Records(Raw(path, "starting_rooms"), "starting_rooms")) {
            expect(isCheckpoint(Text(entry, "checkpoint_name")), "starting_rooms",
                   "unknown checkpoint " + quoted(Text(entry, "checkpoint_name")));
            expect(isScene(Text(entry, "scene_name")), "starting_rooms",
                   "unknown room scene " + quoted(Text(entry, "scene_name")));
        }

        for (const auto& achievement : Records(Raw(path, "achievements"), "achievements")) {
            expect(!Text(achievement, "steam_id").empty(), "achievements",
                   quoted(Text(achievement, "name")) + " has no identifier");
            expect(isCheckpoint(Text(achievement, "checkpoint_name")), "achievements",
                   "unknown checkpoint " + quoted(Text(achievement, "checkpoint_name")));
        }

        for (const auto& stage : Records(Raw(path, "character_stages"), "stages")) {
            // A stage may leave out its checkpoint, but one that is given has to exist.
            expect(!stage.contains("checkpoint") || isCheckpoint(Text(stage, "checkpoint")), "character_stages",
                   "unknown checkpoint " + quoted(Text(stage, "checkpoint")));
        }

        for (const auto& [key, text] : texts->Data()) {
            // Looks only at the languages a text has. A language that is absent altogether is not
            // reported here.
            for (const auto& [language, value] : text.Strings) {
                expect(!value.empty(), "languages", quoted(key) + " is empty in " + Game::LanguageName(language));
            }
        }
        return problems;
    }
};

TEST_F(DataFilesTest, EveryDataFileLoadsWithoutWarningOrError) {
    LoadEverything();
    for (const auto& entry : log.Entries()) {
        // ADD_FAILURE does not stop the test, so one run lists all the entries. Anything below or
        // beside the error level is labelled a warning.
        ADD_FAILURE() << (entry.level == Engine::LogLevel::Error ? "error: " : "warning: ") << entry.message;
    }
}

TEST_F(DataFilesTest, EveryNameARecordPointsToExists) {
    LoadEverything();
    for (const auto& path : StoryResourceFolderManager::AllStoryPaths()) {
        for (const auto& problem : Problems(path)) ADD_FAILURE() << problem;
    }
}

// The first engine scene loaded decides the initial place by its name, so no two room scenes of
// the game share one, and none takes the name of the book or the hub.
TEST_F(DataFilesTest, EngineSceneNamesAreUniqueAcrossTheGame) {
    // The two navigator names are in the set from the start, so a room scene using one fails in
    // the same way as a second room scene with a name already seen.
    std::set<std::string> seen = {"BookNavigatorScene", "PictureNavigatorScene"};
    for (const auto& [chapter, stories] : Game::RoomService::Instance().Rooms()) {
        for (const auto& [story, room] : stories) {
            for (const auto& scene : room->Scenes) {
                // The second member of insert's result is false when the name was already present,
                // which is the clash looked for.
                EXPECT_TRUE(seen.insert(scene->SceneName()).second)
                    << chapter << "/" << story << ": " << scene->SceneName();
            }
        }
    }
}

// Each story can be entered from the hub, and the game can start on every one of its room scenes.
TEST_F(DataFilesTest, EveryRoomSceneStartsItsStory) {
    for (const auto& path : StoryResourceFolderManager::AllStoryPaths()) {
        // Adds the story to each failure message inside this pass, as the checks themselves do not
        // name it.
        SCOPED_TRACE(path.ChapterFolder + "/" + path.StoryFolder);
        const auto* room = Game::RoomService::Instance().Find(path.ChapterFolder, path.StoryFolder);
        ASSERT_NE(room, nullptr);
        ASSERT_FALSE(room->Scenes.empty());
        // Where nothing has been played yet, the start is the first scene in the story's list, so
        // the order of scenes in the rooms file matters.
        EXPECT_EQ(Game::GameController::Instance().GetStartingRoom(path.ChapterFolder, path.StoryFolder),
                  room->Scenes.front());

        // The names are copied as strings before the loop, because ResetSingletons takes down the
        // room service and with it the room and scenes the pointers lead to.
        std::vector<std::pair<std::string, std::string>> scenes;  // name, engine scene
        for (const auto& scene : room->Scenes) scenes.emplace_back(scene->Name(), scene->SceneName());
        for (const auto& [name, engineScene] : scenes) {
            // A new controller for each scene, so that the place found for one engine scene cannot
            // come from the scene before it.
            ResetSingletons();
            auto& controller = Game::GameController::Instance();
            controller.UnderstandInitialSceneContext(engineScene);
            ASSERT_NE(controller.CurrentRoomScene(), nullptr) << engineScene;
            EXPECT_EQ(controller.CurrentRoomScene()->Name(), name);
            EXPECT_EQ(controller.CurrentRoom()->StoryName, path.StoryFolder);
        }
        // Leaves no current room behind for the next story, whose starting room is asked for at
        // the top of the loop.
        ResetSingletons();
    }
    // Counts errors only. Warnings are the concern of the loading test above.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
