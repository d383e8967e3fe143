/*
 * Checks the ways between rooms beyond a plain arrow: an interface without a current room scene,
 * an arrow with a fixed destination, a hotspot gated by a checkpoint, and buttons that leave for
 * the hub or enter a story. The navigation tests set up a starting scene, trigger the control by a
 * pointer tap or by invoking its Navigate method, then compare the current scene and the warnings.
 */
#include "tests/Framework/Navigation/RoomTestSupport.h"

#include "Engine/Core/Template.h"
#include "Framework/Navigation/BookNavigator.h"
#include "Framework/Navigation/ConditionalNavigatorBehaviour.h"
#include "Framework/Navigation/RoomNavigator.h"
#include "Framework/Navigation/RoomSceneGUIController.h"
#include "GameController/Scenes/PictureNavigatorScene.h"

#include <vector>

namespace {

using RoomNavigationTest = RoomSceneTest;

TEST_F(RoomNavigationTest, WithoutACurrentRoomSceneTheInterfacePlacesNoArrows) {
    // With the hub already current, loading TestHall doesn't make Hall current as it would at the
    // start of a run. The hub's pending load is cancelled so that it can't take the place of
    // TestHall.
    Controller().SetCurrentScene(std::make_shared<Game::PictureNavigatorScene>());
    world.GetWorld().CancelPendingSceneLoad();
    EnterScene("TestHall");

    EXPECT_TRUE(Warned(std::string(Game::RoomSceneGUIController::NoRoomSceneWarning) + "TestHall"));
    EXPECT_EQ(Engine::World::Current().Find("RoomInterface/Arrows")->GetTransform().ChildCount(), 0u);
}

TEST_F(RoomNavigationTest, AnArrowThatNamesARoomSceneGoesThereInsteadOfItsNeighbour) {
    world.SetResource("Tests/CellarArrow", R"({"objects": [{"id": "arrow", "name": "CellarArrow", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
        {"type": "Image"},
        {"type": "Button", "fields": {"onClick": [{"target": {"ref": "arrow:RoomSceneNavigator"}, "method": "Navigate"}]}},
        {"type": "RoomSceneNavigator", "fields": {"roomSceneName": "Cellar"}}]}]})");
    // EnterScene won't do here, because the template has to be swapped between the load and the
    // first step, in which the arrows are placed. Hall's right neighbour is Study, so reaching
    // Cellar proves that the arrow's own roomSceneName won.
    world.LoadScene("TestHall");
    Engine::World::Current().FindObjectOfType<Game::RoomSceneGUIController>()->rightNavigationButton =
        Engine::Template::Load("Tests/CellarArrow");
    world.Step();

    TapUi("CellarArrow");

    EXPECT_EQ(CurrentRoomSceneName(), "Cellar");
}

TEST_F(RoomNavigationTest, ConditionalHotspotMovesOnlyOnceItsCheckpointIsReached) {
    struct Case {
        const char* checkpointReached;
        bool doorOpened;
        const char* expectedRoomScene;
        const char* expectedWarning;
    };
    // An unreached checkpoint and an unknown one both leave the player in Hall without a warning.
    const Case cases[] = {
        {"DOOR_OPENED", false, "Hall", nullptr},
        {"DOOR_OPENED", true, "Cellar", nullptr},
        {"NO_SUCH_CHECKPOINT", true, "Hall", nullptr},
        {"", false, "Cellar", Game::ConditionalNavigatorBehaviour::NoConditionWarning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.checkpointReached) + (c.doorOpened ? ", door opened" : ""));
        // Starts the row without the checkpoints reached in the row before.
        Game::ProviderRegistry::ResetAll();
        EnterScene("TestHall");
        Engine::World::Current().Find("ClickBarrier")->SetActive(false);
        Engine::World::Current().FindObjectOfType<Game::ConditionalNavigatorBehaviour>()->checkpointReached =
            c.checkpointReached;
        if (c.doorOpened) {
            Reach("KEY_FOUND");
            Reach("DOOR_OPENED");
        }
        world.Log().Clear();

        EXPECT_TRUE(pointer.Tap("Trapdoor"));

        EXPECT_EQ(CurrentRoomSceneName(), c.expectedRoomScene);
        if (c.expectedWarning) {
            EXPECT_TRUE(Warned(c.expectedWarning));
        } else {
            EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning), 0u);
        }
    }
}

TEST_F(RoomNavigationTest, BookNavigatorReturnsToANewHubOnceAndThenOnlyWarns) {
    EnterScene("TestHall");
    Engine::GameObject& button = world.CreateObject("BackToHub");
    button.AddComponent<Game::BookNavigator>();

    EXPECT_EQ(button.InvokeMethod("Navigate"), 1);
    const auto hub = Controller().CurrentScene();
    EXPECT_TRUE(Controller().DisplayingPictureNavigatorScene());
    EXPECT_EQ(world.GetWorld().PendingSceneName(), "PictureNavigatorScene");

    button.InvokeMethod("Navigate");
    EXPECT_TRUE(Warned(Game::BookNavigator::AlreadyChangedWarning));
    // Comparing with the stored hub shows that the refused call put no other scene object in its
    // place.
    EXPECT_EQ(Controller().CurrentScene(), hub);
}

TEST_F(RoomNavigationTest, RoomNavigatorEntersAStoryAtItsFirstRoomSceneAndStaysForAStoryWithoutRoom) {
    Controller().SetCurrentScene(std::make_shared<Game::PictureNavigatorScene>());
    Engine::GameObject& button = world.CreateObject("Play");
    auto& navigator = button.AddComponent<Game::RoomNavigator>();

    // The test data give TempleStory no rooms, so the hub stays current. The same navigator
    // succeeds further down with nothing but story changed, so the field is read when Navigate
    // runs.
    navigator.chapter = "Chapter7";
    navigator.story = "TempleStory";
    button.InvokeMethod("Navigate");
    EXPECT_TRUE(Controller().DisplayingPictureNavigatorScene());
    EXPECT_TRUE(Warned("has no room scene to enter"));

    navigator.story = "HomeStory";
    button.InvokeMethod("Navigate");
    // Hall is the first entry in the story's rooms file.
    EXPECT_EQ(CurrentRoomSceneName(), "Hall");
}

}  // namespace
