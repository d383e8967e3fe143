/*
 * Puts made-up SDL events into the queue and checks what the engine makes of them: pointer
 * callbacks on colliders, key states, a new screen size, the end of the loop and the background
 * notice. Pushing an event only queues it; the following Frame processes it, so the tests
 * alternate between the two. World points are turned into window positions first, so the pointer
 * tests also cover the way back from window to world. Two probes on objects of the test scene
 * count the callbacks that reach them.
 */
#include "Engine/Core/Component.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/System.h"
#include "tests/Window/WindowTestSupport.h"

#include <functional>
#include <vector>

namespace WindowTests {
namespace {

using Engine::Vector3;

// Counts callbacks instead of noting that they happened, so that a click delivered twice is
// noticed.
class PointerProbe : public Engine::Component {
public:
    int down = 0;
    int up = 0;
    int upAsButton = 0;

    void Clear() { down = up = upAsButton = 0; }
    void OnPointerDown() override { ++down; }
    void OnPointerUp() override { ++up; }
    void OnPointerUpAsButton() override { ++upAsButton; }
};

// The test scene shown in a real window; events go through SDL's own queue.
class WindowInputTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        world.GetWorld().Scenes().Register("BackendTest", "Scenes/Test/BackendTest");
        world.LoadScene("BackendTest");
        // The scene must contain objects named Crate and Lamp, since the results of the lookups
        // are used at once.
        crate = &world.FindAny("Crate")->AddComponent<PointerProbe>();
        lamp = &world.FindAny("Lamp")->AddComponent<PointerProbe>();
        Frame();
    }

public:
    using WindowTest::Frame;

    // Window coordinates (origin top left) of a world point.
    SDL_Point WindowPoint(const Vector3& point) const {
        const Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(point);
        // Screen points count y from the bottom, SDL from the top. With a Height of 300, y = 0
        // becomes 299 and y = 299 becomes 0.
        return {static_cast<int>(screen.x), Height - 1 - static_cast<int>(screen.y)};
    }

    // The last argument is the mouse the event claims to come from; SDL_TOUCH_MOUSEID marks the
    // ones SDL derives from a touch.
    void PushMouse(Uint32 type, const Vector3& point, Uint32 which = 0) {
        const SDL_Point at = WindowPoint(point);
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so motion and button events have to be filled in through different
        // members.
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = SDL_GetWindowID(backend.NativeWindow());
            event.motion.which = which;
            event.motion.x = at.x;
            event.motion.y = at.y;
        } else {
            event.button.windowID = SDL_GetWindowID(backend.NativeWindow());
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = at.x;
            event.button.y = at.y;
        }
        SDL_PushEvent(&event);
    }

    void PushFinger(Uint32 type, const Vector3& point) {
        const SDL_Point at = WindowPoint(point);
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        // Press and release carry the same touch and finger numbers, so they belong to one finger.
        event.tfinger.fingerId = 7;
        // SDL gives touches as fractions of the window. The half aims at the middle of the pixel,
        // so rounding cannot move it: with a Width of 400, pixel 100 becomes 0.25125, which scales
        // back to 100.5 and is cut to 100.
        event.tfinger.x = (static_cast<float>(at.x) + 0.5f) / Width;
        event.tfinger.y = (static_cast<float>(at.y) + 0.5f) / Height;
        event.tfinger.pressure = 1;
        SDL_PushEvent(&event);
    }

    void PushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(backend.NativeWindow());
        event.window.event = what;
        SDL_PushEvent(&event);
    }

protected:
    PointerProbe* crate = nullptr;
    PointerProbe* lamp = nullptr;
};

struct PointerCase {
    const char* name;
    // Takes the fixture as WindowInputTest, not as the class that TEST_F derives from it.
    // Protected members cannot be reached through that type, so the helpers it calls are public.
    std::function<void(WindowInputTest&)> act;
    std::array<int, 3> crate;  // down, up, up as button
    std::array<int, 3> lamp;
};

TEST_F(WindowInputTest, PointerEventsReachTheColliderUnderThem) {
    const Vector3 cratePoint{-4, 0.5f, 0};
    const Vector3 lampPoint{3, 1, 0};
    // Mirrors the lamp top to bottom, so that a wrongly turned y would land on it.
    const Vector3 nothing{3, -1, 0};
    const std::vector<PointerCase> cases = {
        {"mouse click on the crate",
         [&](auto& t) { t.PushMouse(SDL_MOUSEBUTTONDOWN, cratePoint); t.Frame(); t.PushMouse(SDL_MOUSEBUTTONUP, cratePoint); t.Frame(); },
         {1, 1, 1}, {0, 0, 0}},
        {"mouse click on nothing",
         [&](auto& t) { t.PushMouse(SDL_MOUSEBUTTONDOWN, nothing); t.Frame(); t.PushMouse(SDL_MOUSEBUTTONUP, nothing); t.Frame(); },
         {0, 0, 0}, {0, 0, 0}},
        {"pressed on the crate, dragged off and released",
         [&](auto& t) {
             t.PushMouse(SDL_MOUSEBUTTONDOWN, cratePoint);
             t.Frame();
             t.PushMouse(SDL_MOUSEMOTION, nothing);
             t.Frame();
             t.PushMouse(SDL_MOUSEBUTTONUP, nothing);
             // Released away from where it was pressed: the crate still gets its up, but not the
             // one that counts as a click.
             t.Frame();
         },
         {1, 1, 0}, {0, 0, 0}},
        {"tap on the lamp, after the mouse events SDL makes from it",
         [&](auto& t) {
             // The copied mouse event comes before the touch, yet the lamp must count one press,
             // not two.
             t.PushMouse(SDL_MOUSEBUTTONDOWN, lampPoint, SDL_TOUCH_MOUSEID);
             t.PushFinger(SDL_FINGERDOWN, lampPoint);
             t.Frame();
             t.PushMouse(SDL_MOUSEBUTTONUP, lampPoint, SDL_TOUCH_MOUSEID);
             t.PushFinger(SDL_FINGERUP, lampPoint);
             t.Frame();
         },
         {0, 0, 0}, {1, 1, 1}},
        {"focus lost in the middle of a press",
         [&](auto& t) {
             t.PushMouse(SDL_MOUSEBUTTONDOWN, cratePoint);
             t.Frame();
             // No button release is ever pushed. Losing the focus must end the press by itself,
             // and with the pointer still on the crate it is expected to count as a click.
             t.PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
             t.Frame();
         },
         {1, 1, 1}, {0, 0, 0}},
    };
    for (const PointerCase& pointerCase : cases) {
        SCOPED_TRACE(pointerCase.name);
        // The cases share one scene, so counts left from the case before have to be cleared.
        crate->Clear();
        lamp->Clear();
        pointerCase.act(*this);
        // The extra parentheses keep the macro from splitting its arguments at the commas within
        // the braces.
        EXPECT_EQ((std::array<int, 3>{crate->down, crate->up, crate->upAsButton}), pointerCase.crate);
        EXPECT_EQ((std::array<int, 3>{lamp->down, lamp->up, lamp->upAsButton}), pointerCase.lamp);
    }
}

TEST_F(WindowInputTest, KeysGoToTheKeyQueue) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(backend.NativeWindow());
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_LEFT;
    event.key.keysym.scancode = SDL_SCANCODE_LEFT;
    SDL_PushEvent(&event);
    Frame();
    EXPECT_TRUE(Engine::Input::KeyDown(Engine::Key::LeftArrow));
    EXPECT_TRUE(Engine::Input::KeyHeld(Engine::Key::LeftArrow));
    // The same event is pushed again with only its type and state changed, so window and key stay
    // as they were.
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
    Frame();
    EXPECT_FALSE(Engine::Input::KeyHeld(Engine::Key::LeftArrow));
}

TEST_F(WindowInputTest, ResizingChangesTheScreenSize) {
    EXPECT_EQ(Engine::Screen::Width(), Width);
    EXPECT_EQ(Engine::Screen::Height(), Height);
    SDL_SetWindowSize(backend.NativeWindow(), 240, 360);
    // The window system may apply the new size some time later, so this waits for it, for 100
    // rounds of at least 10 ms, about a second. If it never comes, the checks below fail.
    for (int i = 0; i < 100 && Engine::Screen::Width() != 240; ++i) {
        SDL_Delay(10);
        Frame();
    }
    EXPECT_EQ(Engine::Screen::Width(), 240);
    EXPECT_EQ(Engine::Screen::Height(), 360);
    const auto pixels = Frame();
    EXPECT_EQ(pixels.width, 240);
    EXPECT_EQ(pixels.height, 360);
    // Portrait: the camera shows less width, so the crate at x = -4 is now off screen.
    EXPECT_LT(Engine::Camera::Main()->WorldToScreenPoint({-4, 0, 0}).x, 0);
}

TEST_F(WindowInputTest, QuittingFromGameCodeEndsTheLoop) {
    Engine::System::Quit();
    EXPECT_FALSE(backend.StepAndDraw(1.0f / 60.0f));
    EXPECT_TRUE(world.GetWorld().HasShutDown());
    // The request to quit is kept outside this world, so it is cleared for the tests that follow.
    Engine::System::Reset();
}

// The device's notice that the game goes to the background reaches game code (which saves then)
// in the frame it arrives in.
TEST_F(WindowInputTest, GoingToTheBackgroundIsTold) {
    int told = 0;
    const Engine::Subscription listening =
        Engine::System::WillEnterBackground().Subscribe([&](void*, const Engine::EventArgs&) { ++told; });
    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&event);
    Frame();
    // Exactly one: the notice must not be lost, nor delivered twice, within the single frame that
    // was run.
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace WindowTests
