/*
 * Times how fast a test scene is stepped and drawn in a real window, then prints the rate and
 * records it as a test property. It does without the WindowTest fixture, so it registers the
 * types, opens the window and shuts everything down itself.
 */
#include "tests/Window/WindowTestSupport.h"

#include <chrono>
#include <iostream>

namespace WindowTests {
namespace {

// Not a gate: prints the frame rate of the test scene at the game's default window size.
TEST(WindowTimingTest, MeasuresFramesPerSecond) {
    REQUIRE_TEST_DISPLAY();
    Engine::Testing::TestWorld world;
    RegisterEngineTypes();
    Engine::WindowBackend backend;
    Engine::WindowBackend::Settings settings;
    // Waiting for the display would cap the rate at its refresh.
    settings.vsync = false;
    settings.audio = false;
    ASSERT_TRUE(backend.Open(settings)) << backend.Error();
    world.GetWorld().Scenes().Register("BackendTest", "Scenes/Test/BackendTest");
    world.LoadScene("BackendTest");
    // These ten frames stay out of the figure, so the cost of the first draws after loading does
    // not lower it.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(backend.StepAndDraw(1.0f / 60.0f));
        backend.Present();
    }
    constexpr int Frames = 300;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Frames; ++i) {
        ASSERT_TRUE(backend.StepAndDraw(1.0f / 60.0f));
        backend.Present();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double fps = Frames / seconds;
    std::cout << "[ figures  ] " << settings.width << "x" << settings.height << " test scene: " << fps << " frames per second, "
              << backend.DrawCallsLastFrame() << " draw calls per frame\n";
    RecordProperty("framesPerSecond", static_cast<int>(fps));
    // Fails only at one frame per second or slower.
    EXPECT_GT(fps, 1.0);
    world.GetWorld().Shutdown();
    backend.Close();
}

}  // namespace
}  // namespace WindowTests
