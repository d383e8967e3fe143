/*
 * Follows a run from the splash screen to the hub and through moves between rooms, checking when
 * the controller's current scene changes and when the engine scene on display does. The two differ
 * in time: a move changes the current scene at once, while the engine scene follows on the next
 * step, and isn't loaded again if it is already on display. The fixture counts SceneChanged
 * events, and the serial number of the active scene tells a reload from staying.
 */
#include "tests/Framework/Navigation/RoomTestSupport.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/CanvasGroup.h"
#include "Framework/Navigation/RoomSceneNavigator.h"
#include "GameController/Rooms/RoomScene.h"

#include <vector>

namespace {

class SceneFlowTest : public RoomSceneTest {
protected:
    // The base constructor has already reset the registry here, so the subscription is on the
    // controller created after that reset. TheLastSceneChangeOfAFrameWins resets the registry
    // again and doesn't read the count.
    SceneFlowTest() {
        sceneChanged = Controller().SceneChanged.Subscribe([this](void*, const Engine::EventArgs&) { ++sceneChanges; });
    }

    std::vector<std::string> ArrowNames() const {
        std::vector<std::string> names;
        Engine::GameObject* arrows = Engine::World::Current().Find("RoomInterface/Arrows");
        // Without an Arrows object the result is an empty list.
        for (size_t i = 0; arrows && i < arrows->GetTransform().ChildCount(); ++i) {
            names.push_back(arrows->GetTransform().GetChild(i).GetGameObject().Name());
        }
        return names;
    }

    int sceneChanges = 0;
    Engine::Subscription sceneChanged;
};

TEST_F(SceneFlowTest, SplashSetsTheFrameRateWaitsThenLoadsTheBookSceneWhichMakesTheHubCurrentSilently) {
    world.AddScene("Splash", R"({"objects": [{"name": "Splash", "components": [
        {"type": "SplashScreenBehaviour", "fields": {"timeToWait": 1.5, "sceneToLoad": "BookNavigatorScene", "frameRate": 30}}]}]})");
    world.AddScene("BookNavigatorScene",
                   R"({"objects": [{"name": "SceneChanger", "components": [{"type": "SceneChangerBehaviour"}]}]})");
    world.LoadScene("Splash");
    world.Step();
    EXPECT_EQ(world.GetWorld().TargetFrameRate(), 30);

    // 1.4 seconds falls short of the 1.5 in timeToWait; the further 0.2 goes past it.
    world.StepSeconds(1.4);
    EXPECT_EQ(world.GetWorld().ActiveSceneName(), "Splash");
    EXPECT_EQ(Controller().CurrentScene(), nullptr);

    world.StepSeconds(0.2);
    EXPECT_EQ(world.GetWorld().ActiveSceneName(), "BookNavigatorScene");
    EXPECT_TRUE(Controller().DisplayingPictureNavigatorScene());
    EXPECT_EQ(sceneChanges, 0);
}

TEST_F(SceneFlowTest, FirstEngineSceneJoinsItsRoomSceneWithoutSceneChangedAndPlacesOneArrowPerNeighbour) {
    EnterScene("TestHall");

    EXPECT_EQ(CurrentRoomSceneName(), "Hall");
    EXPECT_EQ(sceneChanges, 0);
    EXPECT_NE(Controller().PlayerProgressService(), nullptr);
    // Hall has a neighbour on all four sides. The comparison also fixes the order of the children:
    // left, right, top, bottom.
    EXPECT_EQ(ArrowNames(), (std::vector<std::string>{"LeftArrow", "RightArrow", "TopArrow", "BottomArrow"}));
    auto* right = Engine::World::Current().Find("RightArrow")->GetComponent<Game::RoomSceneNavigator>();
    EXPECT_EQ(right->TargetScene(), RoomScene("Study"));

    // A later engine scene, loaded by other means, leaves the current scene alone.
    world.LoadScene("TestLibrary");
    EXPECT_EQ(CurrentRoomSceneName(), "Hall");
}

TEST_F(SceneFlowTest, ArrowMovesToItsNeighbourWhoseSceneShowsTheCheckpointState) {
    EnterScene("TestHall");
    Reach("KEY_FOUND");
    Reach("DOOR_OPENED");

    TapUi("RightArrow");
    EXPECT_EQ(CurrentRoomSceneName(), "Study");
    EXPECT_EQ(sceneChanges, 1);
    EXPECT_EQ(world.GetWorld().PendingSceneName(), "TestStudy");

    world.Step();
    EXPECT_EQ(world.GetWorld().ActiveSceneName(), "TestStudy");
    // Study has just one neighbour, Hall on its left, so the new interface holds a single arrow.
    EXPECT_EQ(ArrowNames(), std::vector<std::string>{"LeftArrow"});
    EXPECT_NE(world.FindAny("Chest/ChestOpen"), nullptr);
    EXPECT_EQ(world.FindAny("Chest/ChestLocked"), nullptr);
}

TEST_F(SceneFlowTest, MovingToARoomSceneOfTheSameEngineSceneLoadsNothingButStillFades) {
    EnterScene("TestHall");
    const int serial = world.GetWorld().ActiveScene().Serial();
    Engine::GameObject& overlay = *Engine::World::Current().Find("FadingOverlay");
    // These pointers are still used after the move. That works because Hall and Attic share
    // TestHall, so the overlay isn't replaced by a reload.
    auto* fade = overlay.GetComponent<Engine::Animator>();
    auto* curtain = overlay.GetComponent<Engine::CanvasGroup>();
    // Waits out the fade that follows the load, so that darkness measured later comes from the
    // move.
    world.StepSeconds(1);
    EXPECT_EQ(curtain->Alpha(), 0.0f);  // the entry fade is over

    TapUi("TopArrow");
    world.Step(3);

    EXPECT_EQ(CurrentRoomSceneName(), "Attic");
    EXPECT_EQ(sceneChanges, 1);
    EXPECT_EQ(world.GetWorld().ActiveScene().Serial(), serial);
    EXPECT_TRUE(fade->WasTriggerSet("ExitScene"));
    EXPECT_EQ(fade->CurrentStateName(), "Exit");
    EXPECT_GT(curtain->Alpha(), 0.0f);

    // The scene stays, so the fade must not leave it dark.
    world.StepSeconds(1);
    EXPECT_EQ(curtain->Alpha(), 0.0f);
}

// Several moves in one frame: the last decides which engine scene is on display next frame.
TEST_F(SceneFlowTest, TheLastSceneChangeOfAFrameWins) {
    struct Case {
        std::vector<std::string> moves;
        std::string engineScene;
        bool reloaded;
    };
    // Study then Hall ends where it began, and Attic is shown by TestHall too. In both rows the
    // earlier request for TestStudy must be dropped and the loaded scene kept, with its serial
    // unchanged.
    const std::vector<Case> cases = {
        {{"Study"}, "TestStudy", true},
        {{"Study", "Library"}, "TestLibrary", true},
        {{"Study", "Hall"}, "TestHall", false},
        {{"Study", "Attic"}, "TestHall", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engineScene + " after " + std::to_string(c.moves.size()) + " moves");
        Game::ProviderRegistry::ResetAll();
        EnterScene("TestHall");
        const int serial = world.GetWorld().ActiveScene().Serial();

        // No step between the moves, so they all fall in one frame.
        for (const std::string& move : c.moves) Controller().SetCurrentScene(RoomScene(move));
        world.Step();

        EXPECT_EQ(world.GetWorld().ActiveSceneName(), c.engineScene);
        EXPECT_EQ(world.GetWorld().ActiveScene().Serial() != serial, c.reloaded);
        EXPECT_EQ(CurrentRoomSceneName(), c.moves.back());
    }
}

}  // namespace
