/*
 * Checks three start-up pieces in a headless world: the camera size chosen for a screen, the
 * services a level manager brings up, and a story button that animates without navigating. The
 * tests add the component to a new object and step the world so that it runs, then read the
 * outcome from the camera, the services or the animator.
 */
#include "tests/Framework/Navigation/RoomTestSupport.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/Camera.h"
#include "Framework/Navigation/AspectRatioFix.h"
#include "Framework/Navigation/LevelManager.h"
#include "Framework/Navigation/ToSpecificStory.h"

namespace {

using CameraAndStartupTest = RoomSceneTest;

TEST_F(CameraAndStartupTest, AspectRatioFixKeepsTheDesignAreaInViewOnEveryScreen) {
    struct Case {
        int width, height;
        float size;
    };
    // The sizes follow 12.8 * height / width with a floor of 6.4: 1920x1080 gives 7.2 and 1024x768
    // gives 9.6. Row order matters, since the two rows with a zero expect the 9.6 left by the row
    // before them.
    const Case cases[] = {
        {2340, 1080, 6.4f},  // wider than 2:1: the design height fills the screen
        {2160, 1080, 6.4f},
        {1920, 1080, 7.2f},  // narrower: the whole design width stays visible
        {1024, 768, 9.6f},
        {0, 0, 9.6f},        // a minimised window leaves the camera as it was
        {1920, 0, 9.6f},
    };
    Engine::GameObject& cameraObject = world.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    cameraObject.AddComponent<Game::AspectRatioFix>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Engine::Screen::SetSize(c.width, c.height);
        world.Step();
        EXPECT_NEAR(camera.orthographicSize, c.size, 1e-4f);
    }
}

TEST_F(CameraAndStartupTest, LevelManagerCreatesTheRoomsAndTheController) {
    Game::ProviderRegistry::ResetAll();
    world.CreateObject("LevelManager").AddComponent<Game::LevelManager>();
    world.Step();
    EXPECT_TRUE(Game::RoomService::Exists());
    EXPECT_TRUE(Game::GameController::Exists());
}

TEST_F(CameraAndStartupTest, ToSpecificStoryOnlyPlaysItsClickAnimation) {
    pointer.CreateMainCamera();
    Engine::GameObject& button = world.CreateObject("StoryButton");
    button.AddComponent<Engine::BoxCollider2D>();
    auto& animator = button.AddComponent<Engine::Animator>();
    button.AddComponent<Game::ToSpecificStory>();
    world.Step();

    EXPECT_TRUE(pointer.Tap("StoryButton"));
    EXPECT_TRUE(animator.WasTriggerSet("Click"));
    EXPECT_EQ(animator.FireEvent("AnimationFinished"), 1);
    // Still no current scene, so the end of the animation started no navigation.
    EXPECT_EQ(Controller().CurrentScene(), nullptr);
}

}  // namespace
