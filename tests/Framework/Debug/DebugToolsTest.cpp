/*
 * Tests the debugging helpers: an on-screen report of the current scene, services and scene file
 * errors, a setter that reaches checkpoints and fills the inventory, a tap shortcut for one
 * checkpoint, and the single achievement manager. Most tests enter a story scene, drive a helper
 * and read the result back from the game's services or the log. Story files are replaced before
 * the scene is entered.
 */
#include "tests/Framework/Hud/HudTestSupport.h"

#include "Engine/Physics/Collider2D.h"
#include "Framework/Debug/CheckpointSetterBehaviour.h"
#include "Framework/Debug/DebugCanvasBehaviour.h"
#include "Framework/Debug/DebugReachCheckpointBehaviour.h"
#include "Framework/Debug/DebugTypes.h"
#include "Framework/Interaction/InteractionTypes.h"
#include "Framework/Debug/SteamAchievementManager.h"
#include "GameController/AchievementProgress/AchievementProgressService.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Scenes/BookNavigatorScene.h"
#include "GameController/Scenes/PictureNavigatorScene.h"

#include <fmt/format.h>

#include <vector>

namespace {

class DebugToolsTest : public HudTest {
protected:
    // Relies on Reached() keeping the order of reaching; the expected lists, such as SHARED before
    // FIRST, are not alphabetical.
    static std::vector<std::string> ReachedInOrder() {
        std::vector<std::string> names;
        for (const auto& [name, reached] : Controller().PlayerProgressService()->Reached()) names.push_back(name);
        return names;
    }
    // The item names are written through the type registry, as a scene file would set them, so the
    // field must stay registered under exactly "itemNames".
    Game::CheckpointSetterBehaviour& AddSetter(std::vector<std::string> itemNames = {}) {
        auto& setter = world.CreateObject("Setter").AddComponent<Game::CheckpointSetterBehaviour>();
        *Engine::TypeRegistry::Instance()
             .Find<Game::CheckpointSetterBehaviour>()
             ->FindField("itemNames")
             ->Get<std::vector<std::string>>(setter) = std::move(itemNames);
        world.Step();
        return setter;
    }
};

TEST_F(DebugToolsTest, ReportNamesThePlaceShownAndTheBoundServices) {
    auto& overlay = world.CreateObject("DebugOverlay");
    auto& text = overlay.AddComponent<Engine::Text>();
    auto& report = overlay.AddComponent<Game::DebugCanvasBehaviour>();
    // These lines are the same for the first two reports, because neither having no scene nor a
    // picture navigator scene binds the story services.
    const std::string unbound =
        "CurrentRoom: null\nCurrentRoomScene: null\nCheckpointService: null\nPlayerProgressService: null\nEnvironmentStorage: null\n"
        "SceneFileErrors: none\n";
    world.Step();
    EXPECT_EQ(text.GetText(), "SceneType: null\n" + unbound);

    Controller().SetCurrentScene(std::make_shared<Game::PictureNavigatorScene>());
    world.Step();
    // A scene kind the report has no label for is given as UNKNOWN, with its class name still in
    // brackets. The book navigator below has a label of its own.
    EXPECT_EQ(text.GetText(), "SceneType: UNKNOWN (PictureNavigatorScene)\n" + unbound);
    Controller().SetCurrentScene(std::make_shared<Game::BookNavigatorScene>());
    // Asks the component directly, so no step is needed to refresh the text.
    EXPECT_EQ(report.GetSceneTypeStr(), "BookNavigator (BookNavigatorScene)");

    // A room scene brings the services with it. One reached checkpoint and one stored variable
    // then give the two counts of 1 in the report.
    Controller().SetCurrentScene(RoomScene("Study"));
    Reach("KEY_FOUND");
    Controller().EnvironmentStorage()->Set("Drawer", "OPENED");
    world.Step();
    EXPECT_EQ(text.GetText(),
              fmt::format("SceneType: RoomScene (TestHudStudy)\nCurrentRoom: HomeStory (3 scenes)\nCurrentRoomScene: TestHudStudy\n"
                          "CheckpointService: \n\t--> 4 defined checkpoints\n\t--> file path = '{0}'\n"
                          "PlayerProgressService: \n\t--> 1 reached checkpoints\n\t--> file path = '{1}'\n"
                          "EnvironmentStorage: \n\t--> 1 set variables\n\t--> file path = '{2}'\n"
                          "SceneFileErrors: none\n",
                          Controller().CheckpointService()->FileStoragePath(),
                          Controller().PlayerProgressService()->FileStoragePath(),
                          Controller().EnvironmentStorage()->FileStoragePath()));
}

TEST_F(DebugToolsTest, SetterReachesEveryRequirementFirstDepthFirstOnceEachEvenInACycle) {
    // SHARED is needed along two paths and must be reached once; LOOP_A and LOOP_B require each
    // other, so a walk that did not remember its visits would not end.
    SetStoryFile("checkpoints", R"({"checkpoints": [
        {"name": "SHARED", "required": []},
        {"name": "FIRST", "required": ["SHARED"]},
        {"name": "SECOND", "required": ["SHARED"]},
        {"name": "GOAL", "required": ["FIRST", "SECOND"]},
        {"name": "LOOP_A", "required": ["LOOP_B"]},
        {"name": "LOOP_B", "required": ["LOOP_A"]}]})");
    EnterScene("TestHudHall");
    auto& setter = AddSetter();

    setter.ReachCheckpoint(Controller().CheckpointService()->Find("GOAL"));
    // From GOAL the walk goes down through FIRST to SHARED, then records FIRST, finds SHARED
    // already done under SECOND, records SECOND, and GOAL last.
    EXPECT_EQ(ReachedInOrder(), (std::vector<std::string>{"SHARED", "FIRST", "SECOND", "GOAL"}));

    // Called by its registered name, the method takes the checkpoint's name as a string, unlike
    // the direct call above, which takes the checkpoint found.
    EXPECT_TRUE(setter.InvokeMethod("ReachCheckpoint", std::string("LOOP_A")));
    // Starting at LOOP_A, the walk meets LOOP_B, whose requirement LOOP_A is already being
    // visited. It stops descending there, so LOOP_B is recorded before LOOP_A.
    EXPECT_EQ(ReachedInOrder(), (std::vector<std::string>{"SHARED", "FIRST", "SECOND", "GOAL", "LOOP_B", "LOOP_A"}));

    setter.ReachCheckpointNamed("NOWHERE");
    EXPECT_TRUE(Warned("no checkpoint 'NOWHERE'"));
}

TEST_F(DebugToolsTest, SetterFillsTheInventoryWithTheItemsTheStoryDefines) {
    EnterScene("TestHudHall");
    // "Ghost" stands between two real items to show that an unknown name is warned about and
    // skipped without ending the loop: Key after it is still added.
    auto& setter = AddSetter({"Lamp", "Ghost", "Key"});
    setter.AddToInventory();

    EXPECT_TRUE(Warned("no item 'Ghost'"));
    Game::InventoryService& inventory = *Controller().InventoryService();
    // Stops the test on a wrong count, since the next lines index the first two entries.
    ASSERT_EQ(inventory.SortedOwned().size(), 2u);
    EXPECT_EQ(inventory.SortedOwned()[0].ID(), "Lamp");
    EXPECT_EQ(inventory.SortedOwned()[1].ID(), "Key");
}

TEST_F(DebugToolsTest, PressReachesTheDebugCheckpointWhereTheStoryHasOne) {
    for (const bool defined : {false, true}) {
        SCOPED_TRACE(defined);
        StartAfresh();
        SetStoryFile("checkpoints", defined ? R"({"checkpoints": [{"name": "DebugCheckpoint", "required": []}]})"
                                            : R"({"checkpoints": [{"name": "KEY_FOUND", "required": []}]})");
        EnterScene("TestHudHall");
        pointer.CreateMainCamera();
        auto& shortcut = world.CreateObject("DebugShortcut");
        shortcut.AddComponent<Engine::BoxCollider2D>();
        shortcut.AddComponent<Game::DebugReachCheckpointBehaviour>();
        // Entering the scene may have logged something already; just the tap's own warning should
        // count.
        world.Log().Clear();

        ASSERT_TRUE(pointer.Tap("DebugShortcut"));
        EXPECT_EQ(Controller().PlayerProgressService()->HasReached("DebugCheckpoint"), defined);
        // Checked in both rounds: the warning must appear when the checkpoint is undefined and be
        // absent when it is defined.
        EXPECT_EQ(Warned("no checkpoint 'DebugCheckpoint'"), !defined);
    }
}

TEST_F(DebugToolsTest, OneAchievementManagerIsRegisteredAndLeavesWhenDestroyed) {
    auto& achievements = Game::AchievementProgressService::Instance();
    Game::SteamAchievementManager& first = Game::SteamAchievementManager::Instance();
    EXPECT_EQ(first.GetGameObject().Name(), "SteamAchievementManager");
    EXPECT_EQ(achievements.Achiever(), &first);
    EXPECT_EQ(&Game::SteamAchievementManager::Instance(), &first);

    auto& second = world.CreateObject("Another");
    second.AddComponent<Game::SteamAchievementManager>();
    // The surplus manager marks its whole object for destruction as soon as it is added; the
    // object itself disappears in the following step.
    EXPECT_TRUE(second.IsDestroying());
    world.Step();
    EXPECT_EQ(world.FindAny("Another"), nullptr);
    // The duplicate's removal must not unregister the manager that was there first.
    EXPECT_EQ(achievements.Achiever(), &first);

    Engine::Destroy(first.GetGameObject());
    world.Step();
    EXPECT_EQ(achievements.Achiever(), nullptr);
    // Live() is asked because Instance() returns a reference and so cannot say that there is no
    // manager.
    EXPECT_EQ(Game::SteamAchievementManager::Live(), nullptr);
}

}  // namespace

namespace {

TEST_F(DebugToolsTest, ReportListsTheSceneFileErrorsThatLeaveAControlDead) {
    // Both sets of types are registered by hand so that the loader knows the pickup and the
    // report. NoSuchNavigator then remains the one unknown type in the file.
    Game::RegisterDebugTypes(Engine::TypeRegistry::Instance());
    Game::RegisterInteractionTypes(Engine::TypeRegistry::Instance());
    world.Log().Clear();
    // Holds two separate errors, a reference to an id no object has and an unknown component type.
    // The overlay beside them must still load, as it does the reporting.
    world.LoadSceneText("BrokenControls", R"({"scene": "BrokenControls", "objects": [
        {"name": "Key", "components": [
            {"type": "BasicPickupBehaviour", "fields": {"itemName": "key", "soundManager": {"ref": "nowhere"}}}]},
        {"name": "Arrow", "components": [{"type": "NoSuchNavigator", "fields": {}}]},
        {"name": "Overlay", "components": [{"type": "Text"}, {"type": "DebugCanvasBehaviour"}]}
    ]})");
    world.Step();
    const std::string report = world.FindAny("Overlay")->GetComponent<Engine::Text>()->GetText();
    const auto errorsAt = report.find("SceneFileErrors: 2\n");
    // Must stop the test when the heading is absent, because substr throws for a position of npos.
    ASSERT_NE(errorsAt, std::string::npos) << report;
    // Cut from the heading onward, so the searches below cannot match text in the earlier parts of
    // the report.
    const std::string listed = report.substr(errorsAt);
    EXPECT_NE(listed.find("\t--> Tests/BrokenControls: "), std::string::npos) << listed;
    EXPECT_NE(listed.find("\"Key\", field \"BasicPickupBehaviour.soundManager\": no object has the id \"nowhere\""), std::string::npos) << listed;
    EXPECT_NE(listed.find("\"Arrow\", field \"NoSuchNavigator\": unknown component type"), std::string::npos) << listed;
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Error), 2u) << "each error is logged once";
}

}  // namespace
