// The life of a press (down, held, up, up-as-button), hover, delivery to components, the
// raycaster hook that lets the UI go first, and polling.

#include "Engine/Core/Layers.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/PointerRaycaster.h"
#include "tests/Engine/Input/PointerTestSupport.h"

#include <algorithm>
#include <functional>

namespace PointerTests {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// The press events only (hover left out).
Events PressEvents(Events events) {
    // The list is taken by value, so only a copy is thinned out, and the events that remain keep
    // their order.
    std::erase_if(events, [](const std::string& e) { return e.ends_with(":Enter") || e.ends_with(":Exit"); });
    return events;
}

// Each row is a press frame, one frame per move and a release frame. The press frame gives Down
// without Held, each move frame one Held wherever the pointer is, and the release frame Up without
// Held. Going out to (6, 0, 0) and back thus gives two Held events, and UpAsButton follows because
// the release is over the box again.
TEST_F(PointerTest, ReleaseGoesToThePressedObjectAndCountsAsAButtonOnlyOverIt) {
    BoxAt("Button", {0, 0, 0});
    BoxAt("Other", {3, 0, 0});
    world.Step();

    struct Row {
        const char* what;
        std::vector<Vector3> moves;  // one frame each, then the release at the last point
        Events expected;
    };
    const std::vector<Row> rows = {
        {"released over it", {{0.3f, 0.3f, 0}}, {"Button:Down", "Button:Held", "Button:Up", "Button:UpAsButton"}},
        {"released after leaving it", {{6, 0, 0}}, {"Button:Down", "Button:Held", "Button:Up"}},
        {"released over another collider", {{3, 0, 0}}, {"Button:Down", "Button:Held", "Button:Up"}},
        {"left and came back", {{6, 0, 0}, {0, 0, 0}}, {"Button:Down", "Button:Held", "Button:Held", "Button:Up", "Button:UpAsButton"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        pointer.PressAtWorld({0, 0, 0});
        world.Step();
        for (const Vector3& point : row.moves) {
            pointer.MoveToWorld(point);
            world.Step();
        }
        pointer.ReleaseAtWorld(row.moves.back());
        world.Step();
        EXPECT_EQ(PressEvents(TakeEvents()), row.expected);
    }
}

TEST_F(PointerTest, HeldEveryFrameAfterThePressWhetherMovedOrNot) {
    BoxAt("Button", {0, 0, 0});
    pointer.PressAtWorld({0, 0, 0});
    world.Step();
    // The pointer has just arrived on the box, so Enter is filtered out here. The later checks
    // compare the full list, as a pointer that stays put adds no hover events.
    EXPECT_EQ(PressEvents(TakeEvents()), (Events{"Button:Down"}));
    pointer.Hold(3);
    EXPECT_EQ(TakeEvents(), (Events{"Button:Held", "Button:Held", "Button:Held"}));
    pointer.Release();
    world.Step(3);
    EXPECT_EQ(TakeEvents(), (Events{"Button:Up", "Button:UpAsButton"}));

    // Down and up in one frame: no held step.
    pointer.PressAtWorld({0, 0, 0});
    pointer.Release();
    // Both changes are taken in the same frame and delivered in order; the second frame adds
    // nothing.
    world.Step(2);
    EXPECT_EQ(TakeEvents(), (Events{"Button:Down", "Button:Up", "Button:UpAsButton"}));
}

TEST_F(PointerTest, OnlyThePressDecidesTheObject) {
    struct Row {
        const char* what;
        std::function<void(GameObject&)> change;  // made during the press
        Events afterChange;                       // one held frame, then the release over the old place
    };
    // The object is fixed at the press, so Held and Up reach it even when a new pick would miss
    // it, and even when it is inactive. UpAsButton needs a pick at the release that finds it
    // again. A destroyed object gets nothing.
    const std::vector<Row> rows = {
        {"moved to Ignore Raycast", [](GameObject& o) { o.SetLayer(Engine::Layers::IgnoreRaycast); }, {"Held", "Up"}},
        {"collider disabled", [](GameObject& o) { o.GetComponent<Engine::BoxCollider2D>()->SetEnabled(false); }, {"Held", "Up"}},
        {"moved away", [](GameObject& o) { o.GetTransform().Translate({0, 3, 0}); }, {"Held", "Up"}},
        {"object deactivated", [](GameObject& o) { o.SetActive(false); }, {"Held", "Up"}},
        {"disabled and enabled again", [](GameObject& o) {
             // Both switches happen between two frames: losing the collider for a moment does not
             // end the press, and the release finds it again.
             auto* collider = o.GetComponent<Engine::BoxCollider2D>();
             collider->SetEnabled(false);
             collider->SetEnabled(true);
         }, {"Held", "Up", "UpAsButton"}},
        {"destroyed", [](GameObject& o) { Engine::Destroy(o); }, {}},
    };
    // The boxes of earlier rows are not cleared away, so each row uses a new place: from -6 in
    // steps of 2, with boxes 1 wide, none of them lies under the next press.
    float x = -6;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string name = row.what;
        GameObject& target = BoxAt(name, {x, 0, 0});
        world.Step();
        pointer.PressAtWorld({x, 0, 0});
        world.Step();
        TakeEvents();
        row.change(target);
        pointer.Hold(1);
        pointer.ReleaseAtWorld({x, 0, 0});
        world.Step();
        Events expected;
        for (const std::string& hook : row.afterChange) expected.push_back(name + ":" + hook);
        EXPECT_EQ(PressEvents(TakeEvents()), expected);
        x += 2;
    }
}

TEST_F(PointerTest, EnterAndExitFollowWhatIsUnderThePointer) {
    BoxAt("A", {0, 0, 0});
    GameObject& b = BoxAt("B", {1, 0, 0});
    struct Row {
        const char* what;
        std::function<void()> action;  // then one frame
        Events expected;
    };
    // The rows build on each other: the pointer, the button and B's collider stay as the row
    // before left them. Hover is worked out every frame, so an object moving under a still pointer
    // counts too. Within a frame, Down and Held come before Enter and Exit, and the old object's
    // Exit before the new one's Enter.
    const std::vector<Row> rows = {
        {"onto A", [&] { pointer.MoveToWorld({0, 0, 0}); }, {"A:Enter"}},
        {"still on A", [] {}, {}},
        {"across to B", [&] { pointer.MoveToWorld({1, 0, 0}); }, {"A:Exit", "B:Enter"}},
        {"B moves away under a still pointer", [&] { b.GetTransform().Translate({0, 5, 0}); }, {"B:Exit"}},
        {"B moves back", [&] { b.GetTransform().Translate({0, -5, 0}); }, {"B:Enter"}},
        {"B's collider disabled", [&] { b.GetComponent<Engine::BoxCollider2D>()->SetEnabled(false); }, {"B:Exit"}},
        {"back onto A, pressed there", [&] { pointer.PressAtWorld({0, 0, 0}); }, {"A:Down", "A:Enter"}},
        {"off A while pressed", [&] { pointer.MoveToWorld({0, 4, 0}); }, {"A:Held", "A:Exit"}},
        {"released off A", [&] { pointer.Release(); }, {"A:Up"}},
        {"onto A", [&] { pointer.MoveToWorld({0, 0, 0}); }, {"A:Enter"}},
        {"the pointer leaves the screen", [&] { pointer.Leave(); }, {"A:Exit"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.action();
        world.Step();
        EXPECT_EQ(TakeEvents(), row.expected);
    }
}

TEST_F(PointerTest, EveryComponentOfTheObjectHearsInComponentOrder) {
    GameObject& box = BoxAt("Box", {0, 0, 0});
    // BoxAt has already added an unlabelled recorder, so this is the second of three. The disabled
    // one still hears: the hooks go to components whether enabled or not.
    box.AddComponent<PointerRecorder>(events, "second");
    box.AddComponent<PointerRecorder>(events, "disabled").SetEnabled(false);
    world.Step();
    pointer.PressAtWorld({0, 0, 0});
    world.Step();
    EXPECT_EQ(PressEvents(TakeEvents()), (Events{"Box:Down", "Box/second:Down", "Box/disabled:Down"}));
}

// A stand-in for the UI: one object covering a screen rectangle.
class RectRaycaster : public Engine::PointerRaycaster {
public:
    RectRaycaster(GameObject& target, Engine::Rect screenRect) : target(target), screenRect(screenRect) {}
    // Null lets the pointer go on to whatever comes next in order.
    GameObject* Raycast(Engine::Vector2 screenPoint) override { return screenRect.Contains(screenPoint) ? &target : nullptr; }

private:
    GameObject& target;
    Engine::Rect screenRect;
};

TEST_F(PointerTest, RaycastersInFrontTakeThePointerBeforeTheWorld) {
    BoxAt("World Button", {0, 0, 0}, {4, 4});
    GameObject& panel = world.CreateObject("Panel");
    panel.AddComponent<PointerRecorder>(events);
    GameObject& backdrop = world.CreateObject("Backdrop");
    backdrop.AddComponent<PointerRecorder>(events);
    // The panel covers the screen's centre (the world origin) and the world button around it.
    RectRaycaster ui(panel, Engine::Rect(900, 480, 120, 120));
    RectRaycaster behind(backdrop, Engine::Rect(0, 0, 1920, 1080));
    auto& input = Engine::InputSystem::Current();
    // The lower number is asked first. -100 comes before the world's colliders and 100 after them,
    // so the backdrop, though it covers the whole screen, gets only what nothing else takes.
    Engine::Subscription uiSubscription = input.AddRaycaster(ui, -100);
    Engine::Subscription behindSubscription = input.AddRaycaster(behind, 100);

    struct Row {
        const char* what;
        std::function<void()> before;
        Vector3 tap;
        std::string expected;
    };
    // At 108 pixels a unit, (1.5, 1.5) is the pixel (1122, 702): outside the panel, which ends at
    // (1020, 600), but inside the button, which reaches 2 units from the centre. The last row has
    // to stay last, since it removes the panel for good.
    const std::vector<Row> rows = {
        {"over the panel", [] {}, {0, 0, 0}, "Panel"},
        {"over the world button outside the panel", [] {}, {1.5f, 1.5f, 0}, "World Button"},
        {"where no world collider is", [] {}, {6, 0, 0}, "Backdrop"},
        {"the panel gone", [&] { uiSubscription.Reset(); }, {0, 0, 0}, "World Button"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.before();
        pointer.TapAtWorld(row.tap);
        pointer.Leave();
        world.Step();
        EXPECT_EQ(PressEvents(TakeEvents()), (Events{row.expected + ":Down", row.expected + ":Up", row.expected + ":UpAsButton"}));
    }
}

// Records, every frame, what the polling says.
class Poller : public Engine::Component {
public:
    // Adds one entry per frame, an empty one when nothing is reported, so the last entry belongs
    // to the last frame. Each word ends in a space, as in the expected texts.
    void OnUpdate() override {
        std::string frame;
        if (Engine::Input::PrimaryButtonDown()) frame += "down ";
        if (Engine::Input::PrimaryButtonHeld()) frame += "held ";
        if (Engine::Input::PrimaryButtonUp()) frame += "up ";
        if (Engine::Input::KeyDown(Engine::Key::LeftArrow)) frame += "left ";
        if (Engine::Input::KeyDown(Engine::Key::D)) frame += "D ";
        frames.push_back(frame);
    }
    std::vector<std::string> frames;
};

TEST_F(PointerTest, PollingReportsWhatWentDownThisFrame) {
    auto& poller = world.CreateObject("Poller").AddComponent<Poller>();
    struct Row {
        const char* what;
        std::function<void()> action;  // then one frame
        std::string expected;
    };
    // Down and held are both true in the press frame, and held is already false in the release
    // frame. A key counts once when it goes down: a repeat without a release between is not
    // reported, while a key pressed and released before the frame still is.
    const std::vector<Row> rows = {
        {"nothing", [] {}, ""},
        {"press", [&] { pointer.PressAt({10, 10}); }, "down held "},
        {"still pressed", [] {}, "held "},
        {"release", [&] { pointer.Release(); }, "up "},
        {"a key pressed and released", [&] { pointer.PressKey(Engine::Key::LeftArrow); }, "left "},
        {"a key held", [&] { pointer.KeyDown(Engine::Key::D); }, "D "},
        {"the system repeats the held key", [&] { pointer.KeyDown(Engine::Key::D); }, ""},
        {"released and pressed again", [&] {
             // Both in one frame: the release in between makes it a new press.
             pointer.KeyUp(Engine::Key::D);
             pointer.KeyDown(Engine::Key::D);
         }, "D "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.action();
        world.Step();
        // Calling back() on an empty vector is undefined, so the test stops here if the poller
        // never ran.
        ASSERT_FALSE(poller.frames.empty());
        EXPECT_EQ(poller.frames.back(), row.expected);
    }
    EXPECT_EQ(Engine::Input::PointerPosition(), Engine::Vector2(10, 10));
}

}  // namespace
}  // namespace PointerTests
