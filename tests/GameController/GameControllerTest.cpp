/*
 * Drives the game controller through hub and room scenes over a small set of data texts and checks
 * what a change binds, drops and saves. Setting a room scene makes its room current and binds that
 * story's services; setting a hub leaves them null. The first scene can also be derived from an
 * engine scene name, which raises no SceneChanged. The fixture counts that event, and tests
 * compare scenes by pointer, so they check for the very objects the room holds.
 */
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Json.h"
#include "GameController/Achievement/AchievementService.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/CharacterProgress/CharacterProgressService.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/DependencyManager/DependencyManagerProvider.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Hints/HintService.h"
#include "GameController/HintsProgress/SeenHintService.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/Languages/LanguageService.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomService.h"
#include "GameController/Scenes/BookNavigatorScene.h"
#include "GameController/Scenes/PictureNavigatorScene.h"
#include "GameController/Soundtracks/SoundtrackService.h"
#include "GameController/StartingRooms/StartingRoomService.h"
#include "GameStateTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using Engine::LogLevel;
using Game::GameController;

namespace {

// A small game of its own: a Home story of two room scenes with one item, one hint and a
// starting room; a Catacombs story whose room has no scene; Desert and Temple stories that
// share an engine scene name (the Desert one comes first in story order).
class GameControllerTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // The data texts go in before the first call of Controller(), so a controller or service
        // created later finds them.
        SetDataFile("Data/Chapter7/HomeStory/rooms", R"({"scenes": [
            {"name": "Hall", "sceneName": "HomeHall", "right": "Study"},
            {"name": "Study", "sceneName": "HomeStudy", "left": "Hall"}]})");
        SetDataFile("Data/Chapter7/HomeStory/checkpoints", R"({"checkpoints": [
            {"name": "KEY_TAKEN", "required": []},
            {"name": "DOOR_OPENED", "required": ["KEY_TAKEN"]}]})");
        SetDataFile("Data/Chapter7/HomeStory/items", R"({"items": [{"name": "Key", "path": "Items/Key"}]})");
        SetDataFile("Data/Chapter7/HomeStory/hints", R"({"hints": [
            {"checkpoint": "KEY_TAKEN", "key": "HINT_KEY", "sceneName": "Study"}]})");
        // Only KEY_TAKEN has an entry, so reaching DOOR_OPENED later does not move the start away
        // from Study.
        SetDataFile("Data/Chapter7/HomeStory/starting_rooms", R"({"starting_rooms": [
            {"checkpoint_name": "KEY_TAKEN", "scene_name": "Study"}]})");
        SetDataFile("Data/Chapter8/CatacombsStory/rooms", R"({"scenes": []})");
        // Dunes, DunesAtNight and the Temple Gate share one engine scene name, so a lookup by it
        // has three matches and depends on order.
        SetDataFile("Data/Chapter9/DesertStory/rooms", R"({"scenes": [
            {"name": "Camp", "sceneName": "DesertCamp"},
            {"name": "Dunes", "sceneName": "SharedDunes"},
            {"name": "DunesAtNight", "sceneName": "SharedDunes"}]})");
        SetDataFile("Data/Chapter10/TempleStory/rooms", R"({"scenes": [
            {"name": "Gate", "sceneName": "SharedDunes"}]})");
        subscription = Controller().SceneChanged.Subscribe([this](void* sender, const Engine::EventArgs&) {
            EXPECT_EQ(sender, &Controller());
            ++sceneChanges;
        });
    }

    void TearDown() override {
        subscription.Reset();
        GameStateTest::TearDown();
    }

    static GameController& Controller() { return GameController::Instance(); }

    // Gives null when the story has no room. The scene is the room's own shared object, so a test
    // can compare pointers with what the controller returns.
    static std::shared_ptr<Game::RoomScene> Scene(const std::string& chapter, const std::string& story,
                                                  const std::string& name) {
        auto* room = Game::RoomService::Instance().Find(chapter, story);
        return room ? room->FindSceneByName(name) : nullptr;
    }
    static std::shared_ptr<Game::RoomScene> HomeScene(const std::string& name) {
        return Scene("Chapter7", "HomeStory", name);
    }

    // True when all thirteen services, the start-up registry and the room are bound (all == true)
    // or all are nothing (all == false).
    static bool Bindings(bool all) {
        const auto& c = Controller();
        const std::vector<bool> bound = {c.CheckpointService() != nullptr,
                                         c.PlayerProgressService() != nullptr,
                                         c.EnvironmentStorage() != nullptr,
                                         c.SoundtrackService() != nullptr,
                                         c.ItemDefinitionService() != nullptr,
                                         c.InventoryService() != nullptr,
                                         c.HintService() != nullptr,
                                         c.LanguageService() != nullptr,
                                         c.PlayerPrefsService() != nullptr,
                                         c.SeenHintService() != nullptr,
                                         c.CharacterProgressService() != nullptr,
                                         c.StartingRoomService() != nullptr,
                                         c.AchievementService() != nullptr,
                                         c.DependencyManagerProvider() != nullptr,
                                         c.CurrentRoom() != nullptr};
        // The two cases are not opposites: with one accessor null and the rest bound, both
        // Bindings(true) and Bindings(false) are false, so a partial binding fails either check.
        return std::all_of(bound.begin(), bound.end(), [all](bool b) { return b == all; });
    }

    // A file that is not there gives nullopt. Callers dereference the result at once, so use it
    // for files that must exist; comparing parsed values leaves whitespace out of the check.
    std::optional<Engine::Json> ReadSave(const std::string& relative) const {
        auto text = Engine::Files::Read(SavePath(relative));
        return text ? Engine::JsonText::Parse(*text) : std::nullopt;
    }

    int sceneChanges = 0;
    Engine::Subscription subscription;
};

// What a story reset deletes. chapter_progress.json lies outside the story folder and is expected
// to stay.
const std::vector<std::string> HomeSaveFiles = {
    "Chapter7/HomeStory/player_progress.json", "Chapter7/HomeStory/environment_storage.json",
    "Chapter7/HomeStory/inventory.json", "Chapter7/HomeStory/seen_hints.json"};

TEST_F(GameControllerTest, PlaysAStoryFromTheHubAndResetsIt) {
    // The first engine scene is the book: the hub becomes current, quietly.
    Controller().UnderstandInitialSceneContext("BookNavigatorScene");
    ASSERT_TRUE(Controller().DisplayingPictureNavigatorScene());
    EXPECT_EQ(sceneChanges, 0);
    EXPECT_TRUE(Bindings(false));

    // Entering the story: nothing reached yet, so its first room scene.
    auto hall = Controller().GetStartingRoom("Chapter7", "HomeStory");
    // KEY_TAKEN would lead to Study, but no checkpoint is reached yet, so the first scene in the
    // rooms text is expected. An assert, since hall is dereferenced further on.
    ASSERT_EQ(hall, HomeScene("Hall"));
    Controller().SetCurrentScene(hall);
    EXPECT_EQ(sceneChanges, 1);
    EXPECT_TRUE(Controller().DisplayingRoomScene());
    EXPECT_EQ(Controller().CurrentRoomScene(), hall);
    EXPECT_TRUE(Bindings(true));
    EXPECT_EQ(Controller().CurrentRoom()->StoryName, "HomeStory");
    EXPECT_EQ(Controller().PlayerPrefsService(), &Game::PlayerPrefsService::Instance());

    // Play: take the key, open a drawer, look at a hint.
    auto& c = Controller();
    c.InventoryService()->AddItem(c.ItemDefinitionService()->Find("Key"));
    c.PlayerProgressService()->ReachCheckpoint(c.CheckpointService()->Find("KEY_TAKEN"));
    c.EnvironmentStorage()->Set("Drawer", "OPENED");
    c.SeenHintService()->AddSeenHint(c.HintService()->Find("KEY_TAKEN"));

    // No flush precedes these reads, so each change has to be readable from its file right away.
    EXPECT_EQ(*ReadSave("Chapter7/HomeStory/player_progress.json"),
              Engine::Json::parse(R"({"reached": [{"name": "KEY_TAKEN"}]})"));
    EXPECT_EQ(*ReadSave("Chapter7/HomeStory/environment_storage.json"),
              Engine::Json::parse(R"({"entries": [{"key": "Drawer", "value": "OPENED"}]})"));
    EXPECT_EQ(*ReadSave("Chapter7/HomeStory/inventory.json"),
              Engine::Json::parse(R"({"owned": [{"name": "Key", "position": 0, "content": ""}]})"));
    EXPECT_EQ(*ReadSave("Chapter7/HomeStory/seen_hints.json"),
              Engine::Json::parse(R"({"seen": [{"checkpoint_name": "KEY_TAKEN"}]})"));

    // The neighbour: the same story services, a fresh start-up registry.
    auto* progressBefore = c.PlayerProgressService();
    auto registryBefore = c.DependencyManagerProvider();
    const auto owner = Game::DependencyId::Unique();
    // The same owner and group name are asked for in both registries; getting another group from
    // the second shows that it starts without the first one's groups.
    auto groupBefore = registryBefore->GetManager(owner, "Board");
    // Right() leads to Study by the rooms text. Both scenes lie in one story, so the progress
    // service stays the same object while the registry is replaced.
    Controller().SetCurrentScene(hall->Right());
    EXPECT_EQ(sceneChanges, 2);
    EXPECT_EQ(c.CurrentRoomScene(), HomeScene("Study"));
    EXPECT_EQ(c.PlayerProgressService(), progressBefore);
    ASSERT_NE(c.DependencyManagerProvider(), registryBefore);
    EXPECT_NE(c.DependencyManagerProvider()->GetManager(owner, "Board"), groupBefore);

    // The final reward: the story is solved, then the hub.
    c.PlayerProgressService()->ReachCheckpoint(c.CheckpointService()->Find("DOOR_OPENED"));
    // Solving is recorded by the chapter service, apart from the story's own progress, which is
    // why it outlives the reset below.
    Game::ChapterProgressService::Instance().SolveStory("Chapter7", "HomeStory");
    Controller().SetCurrentScene(std::make_shared<Game::PictureNavigatorScene>());
    EXPECT_EQ(sceneChanges, 3);
    EXPECT_TRUE(Bindings(false));

    // The story now resumes where its progress says.
    EXPECT_EQ(Controller().GetStartingRoom("Chapter7", "HomeStory"), HomeScene("Study"));

    // Resetting from the hub deletes the four save files and empties the services, not the
    // chapter progress.
    Controller().ResetStory("Chapter7", "HomeStory");
    for (const auto& file : HomeSaveFiles) EXPECT_FALSE(Engine::Files::Exists(SavePath(file))) << file;
    // Asked from the provider, because on the hub the controller's own accessor is null.
    auto* progress = Game::PlayerProgressServiceProvider::Instance().GetInstance("Chapter7", "HomeStory");
    EXPECT_TRUE(progress->Reached().Empty());
    EXPECT_TRUE(Engine::Files::Exists(SavePath("chapter_progress.json")));
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved("Chapter7", "HomeStory"));
    EXPECT_EQ(Controller().GetStartingRoom("Chapter7", "HomeStory"), hall);

    // A new run on the same folder sees the same state.
    ResetSingletons();
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved("Chapter7", "HomeStory"));
    // hall and c date from before the reset, so the controller and the expected scene are fetched
    // anew; with the progress empty the start is Hall again.
    EXPECT_EQ(GameController::Instance().GetStartingRoom("Chapter7", "HomeStory"), HomeScene("Hall"));
}

// While a story's scene is current, a reset has to leave both the bound storage and its file as
// they were.
TEST_F(GameControllerTest, ResetInsideAStoryIsRefused) {
    Controller().SetCurrentScene(HomeScene("Hall"));
    Controller().EnvironmentStorage()->Set("Drawer", "OPENED");
    Controller().ResetStory("Chapter7", "HomeStory");
    EXPECT_TRUE(log.Contains(LogLevel::Error, GameController::ResetInsideStoryError));
    EXPECT_EQ(Controller().EnvironmentStorage()->Get("Drawer", ""), "OPENED");
    EXPECT_TRUE(Engine::Files::Exists(SavePath("Chapter7/HomeStory/environment_storage.json")));
}

TEST_F(GameControllerTest, SettingTheCurrentSceneAgainChangesNothing) {
    auto hall = HomeScene("Hall");
    Controller().SetCurrentScene(hall);
    // An open transaction, the final scene flag and the registry are all things a scene change
    // clears or replaces, so they show whether one took place.
    auto transaction = Controller().StartAnimationTransaction();
    Controller().IsFinalScenePlaying = true;
    auto registry = Controller().DependencyManagerProvider();

    Controller().SetCurrentScene(hall);
    EXPECT_EQ(sceneChanges, 1);
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    EXPECT_TRUE(Controller().IsFinalScenePlaying);
    EXPECT_EQ(Controller().DependencyManagerProvider(), registry);

    // Nothing as a scene is refused with a warning.
    Controller().SetCurrentScene(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GameController::NoSceneWarning));
    EXPECT_EQ(Controller().CurrentScene(), hall);
    EXPECT_EQ(sceneChanges, 1);
    EXPECT_TRUE(Controller().IsAnimationPlaying());
}

// Both hubs are of the same type but separate objects. The second one still counts as a change, so
// it closes the open transaction and clears the flag.
TEST_F(GameControllerTest, ANewHubOverAnotherHubIsAChange) {
    Controller().SetCurrentScene(std::make_shared<Game::PictureNavigatorScene>());
    auto transaction = Controller().StartAnimationTransaction();
    Controller().IsFinalScenePlaying = true;

    Controller().SetCurrentScene(std::make_shared<Game::PictureNavigatorScene>());
    EXPECT_EQ(sceneChanges, 2);
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    EXPECT_FALSE(Controller().IsFinalScenePlaying);
    EXPECT_TRUE(Bindings(false));

    // A book hub answers false to both questions below, so neither can be read as the opposite of
    // the other.
    Controller().SetCurrentScene(std::make_shared<Game::BookNavigatorScene>());
    EXPECT_EQ(sceneChanges, 3);
    EXPECT_FALSE(Controller().DisplayingPictureNavigatorScene());
    EXPECT_FALSE(Controller().DisplayingRoomScene());
}

TEST_F(GameControllerTest, TransactionsStayOpenUntilEachIsFinished) {
    // The frame time is set first because a transaction takes its timestamp on starting. 12.5 has
    // an exact float form.
    Engine::Clock::SetFrame(12.5, 0.02f);
    Controller().SetCurrentScene(HomeScene("Hall"));
    auto first = Controller().StartAnimationTransaction();
    auto second = Controller().StartAnimationTransaction();
    EXPECT_FLOAT_EQ(first->timestamp, 12.5f);
    // Both were started in one frame, so time cannot tell them apart; the pointers do.
    EXPECT_NE(first, second);

    // Two are open: finishing the first leaves one, so an animation still counts as playing, and
    // finishing the second leaves none.
    Controller().FinishAnimationTransaction(first);
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    Controller().FinishAnimationTransaction(second);
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    // Finishing twice, or nothing, only warns.
    Controller().FinishAnimationTransaction(second);
    Controller().FinishAnimationTransaction(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GameController::UnknownTransactionWarning));
}

TEST_F(GameControllerTest, ASceneChangeDropsOpenTransactionsAndTheirLateFinishOnlyWarns) {
    Controller().SetCurrentScene(HomeScene("Hall"));
    auto open = Controller().StartAnimationTransaction();
    Controller().IsFinalScenePlaying = true;

    Controller().SetCurrentScene(HomeScene("Study"));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    EXPECT_FALSE(Controller().IsFinalScenePlaying);

    auto next = Controller().StartAnimationTransaction();
    // The late finish belongs to the old scene; it must not close next, which was started in the
    // new one.
    Controller().FinishAnimationTransaction(open);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GameController::UnknownTransactionWarning));
    EXPECT_TRUE(Controller().IsAnimationPlaying());
}

TEST_F(GameControllerTest, InitialSceneFollowsStoryOrderAndIsWorkedOutOnce) {
    Controller().UnderstandInitialSceneContext("SharedDunes");
    // Three scenes carry this name. Desert comes before Temple in story order, and Dunes before
    // DunesAtNight in its rooms text, so Dunes is chosen.
    EXPECT_EQ(Controller().CurrentScene(), Scene("Chapter9", "DesertStory", "Dunes"));
    EXPECT_EQ(sceneChanges, 0);
    EXPECT_EQ(Controller().CurrentRoom()->StoryName, "DesertStory");
    EXPECT_EQ(Controller().PlayerProgressService(),
              Game::PlayerProgressServiceProvider::Instance().GetInstance("Chapter9", "DesertStory"));

    // HomeHall exists in the Home story, yet a second call is ignored: the first answer stands.
    Controller().UnderstandInitialSceneContext("HomeHall");
    EXPECT_EQ(Controller().CurrentScene(), Scene("Chapter9", "DesertStory", "Dunes"));
}

// No room scene uses this name, so the fallback is the picture hub, set as quietly as a scene that
// was found.
TEST_F(GameControllerTest, AnUnknownEngineSceneStartsOnTheHub) {
    Controller().UnderstandInitialSceneContext("SplashScene");
    EXPECT_TRUE(Controller().DisplayingPictureNavigatorScene());
    EXPECT_TRUE(Bindings(false));
    EXPECT_EQ(sceneChanges, 0);
}

TEST_F(GameControllerTest, StoriesTheGameLacksAreRefusedWithAnError) {
    struct Case {
        std::string chapter, story;
    };
    // The cases are a known story under the wrong chapter, an unknown chapter with a known story,
    // and a path that climbs out of the folder. The log is cleared before both calls, so exactly
    // one error per call is checked.
    for (const auto& c : std::vector<Case>{{"Chapter7", "TempleStory"}, {"Chapter1", "HomeStory"}, {"../..", "x"}}) {
        SCOPED_TRACE(c.chapter + "/" + c.story);
        log.Clear();
        EXPECT_EQ(Controller().GetStartingRoom(c.chapter, c.story), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        log.Clear();
        Controller().ResetStory(c.chapter, c.story);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }

    // A room without scenes has no starting room.
    log.Clear();
    // The story exists here, but its scenes list is empty, so the error names the lack of a room
    // scene.
    EXPECT_EQ(Controller().GetStartingRoom("Chapter8", "CatacombsStory"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no room scene"));
}

TEST_F(GameControllerTest, ARoomSceneOutsideAnyRoomBindsNothing) {
    Controller().SetCurrentScene(HomeScene("Hall"));
    // This scene has no room, so there is no story to take services from. Those of the Home story
    // must be let go and not stay bound, and the change still counts: Hall is the first event,
    // Loose the second.
    Controller().SetCurrentScene(std::make_shared<Game::RoomScene>("Loose", "LooseScene", nullptr));
    EXPECT_TRUE(Controller().DisplayingRoomScene());
    EXPECT_TRUE(Bindings(false));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Loose"));
    EXPECT_EQ(sceneChanges, 2);
}

}  // namespace
