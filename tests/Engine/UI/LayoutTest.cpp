// Canvas scaling, anchoring, the Transform kept in step with the layout, and canvases placed on
// world objects.

#include "Engine/Core/Rect.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Text.h"
#include "tests/Engine/UI/UiTestSupport.h"

namespace UiTests {
namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

TEST_F(UiTest, AnchorsFollowTheScreenAndTheScalerAcrossScreenSizes) {
    GameObject& canvas = MakeCanvas();
    auto& scaler = *canvas.GetComponent<Engine::CanvasScaler>();
    RectTransform& corner = Place(canvas.CreateChild("Corner"), {0, 1}, {0, 1}, {0, 1}, {200, 100}, {20, -10});
    RectTransform& bar = Place(canvas.CreateChild("Bar"), {0, 0}, {1, 0}, {0.5f, 0}, {-40, 80}, {0, 0});
    RectTransform& centre = Place(canvas.CreateChild("Centre"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});

    struct Row {
        int width;
        int height;
        float match;
        float scale;
        Engine::CanvasScaleMode mode = Engine::CanvasScaleMode::ScaleWithScreenSize;
    };
    // The screen changes between frames, as on a resize or a rotation.
    const Row rows[] = {
        {1920, 1080, 0, 1},
        {960, 540, 0, 0.5f},
        {2340, 1080, 0, 1.21875f},
        {2340, 1080, 1, 1},
        {1080, 1080, 0.5f, 0.75f},  // the geometric blend of 0.5625 and 1
        // Fitting the whole reference: the width on 16:9 and 4:3, the height on a longer screen.
        {1280, 720, 0, 2.0f / 3, Engine::CanvasScaleMode::ScaleToFitScreen},
        {1024, 768, 1, 1024.0f / 1920, Engine::CanvasScaleMode::ScaleToFitScreen},
        {1440, 720, 0, 2.0f / 3, Engine::CanvasScaleMode::ScaleToFitScreen},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("{0} x {1}, match {2}", row.width, row.height, row.match));
        Engine::Screen::SetSize(row.width, row.height);
        scaler.SetMatchWidthOrHeight(row.match);
        scaler.SetScaleMode(row.mode);
        world.Step();
        const float s = row.scale;
        const float w = static_cast<float>(row.width);
        const float h = static_cast<float>(row.height);

        EXPECT_NEAR(canvas.GetComponent<Engine::Canvas>()->ScaleFactor(), s, 0.0001f);
        ExpectRect(canvas.GetComponent<Engine::Canvas>()->GetRect(), {-w / s / 2, -h / s / 2, w / s, h / s});
        ExpectRect(corner.ScreenRect(), {20 * s, h - 110 * s, 200 * s, 100 * s});
        ExpectRect(bar.ScreenRect(), {20 * s, 0, w - 40 * s, 80 * s});
        ExpectRect(centre.ScreenRect(), {w / 2 - 50 * s, h / 2 - 50 * s, 100 * s, 100 * s});
        // World positions of screen-space elements are pixels.
        EXPECT_EQ(centre.GetTransform().Position(), Vector3(w / 2, h / 2, 0));
        EXPECT_EQ(corner.AnchoredPosition(), Vector2(20, -10));
    }
}

TEST_F(UiTest, MovingTheTransformMovesTheElementWithinItsAnchors) {
    GameObject& canvas = MakeCanvas();
    RectTransform& corner = Place(canvas.CreateChild("Corner"), {0, 1}, {0, 1}, {0, 1}, {200, 100}, {20, -10});
    world.Step();

    // A tween or code moves the object in screen pixels.
    corner.GetTransform().SetPosition({100, 980, 0});
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(100, -100));

    // Half the screen: the element keeps its place relative to the top-left corner.
    Engine::Screen::SetSize(960, 540);
    world.Step();
    EXPECT_EQ(corner.GetTransform().Position(), Vector3(50, 490, 0));

    // Growing the parent keeps children anchored to its top where they are anchored.
    GameObject& panel = canvas.CreateChild("Panel");
    RectTransform& panelRect = Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {300, 300}, {0, 0});
    RectTransform& row = Place(panel.CreateChild("Row"), {0, 1}, {1, 1}, {0.5f, 1}, {0, 50}, {0, -20});
    const float topBefore = row.ScreenRect().YMax();
    panelRect.SetHeight(900);
    EXPECT_FLOAT_EQ(row.ScreenRect().YMax(), topBefore);
    EXPECT_FLOAT_EQ(row.Width(), 300);
}

TEST_F(UiTest, ElementsAuthoredHiddenAreLaidOutAtLoadSoCodeCanMoveThemBeforeShowingThem) {
    world.LoadSceneText("Room", R"({
      "scene": "Room",
      "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler" } ],
        "children": [
          { "name": "Settings", "components": [ { "type": "RectTransform", "fields": {
              "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [100, 100], "anchoredPosition": [-20, -20] } } ] },
          { "name": "Item", "active": false, "components": [ { "type": "RectTransform", "fields": {
              "sizeDelta": [80, 80], "anchoredPosition": [400, 0] } } ] } ] } ]
    })");
    world.Step();
    GameObject& settings = *world.FindAny("Canvas/Settings");
    GameObject& item = *world.FindAny("Canvas/Item");
    EXPECT_EQ(settings.GetTransform().Position(), Vector3(1900, 1060, 0));

    // Placed at the button while hidden (as a menu gathers its items), then shown.
    item.GetTransform().SetPosition(settings.GetTransform().Position());
    item.SetActive(true);
    world.Step();
    EXPECT_EQ(item.GetTransform().Position(), Vector3(1900, 1060, 0));
    EXPECT_EQ(item.GetComponent<RectTransform>()->AnchoredPosition(), Vector2(940, 520));
}

TEST_F(UiTest, AWorldCanvasLiesOnItsObjectAndItsElementsFindTheObjectAbove) {
    class Picture : public Engine::Component {};
    GameObject& picture = world.CreateObject("Picture");
    picture.AddComponent<Picture>();
    picture.GetTransform().SetPosition({2, 1, 0});

    GameObject& canvasObject = picture.CreateChild("Label Canvas");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    canvasObject.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    RectTransform& canvasRect = *canvasObject.GetComponent<RectTransform>();
    canvasRect.SetSizeDelta({200, 100});

    GameObject& label = canvasObject.CreateChild("Label");
    Place(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label.AddComponent<Engine::Text>().SetText("Bucătărie – Küche");
    world.Step();

    EXPECT_EQ(label.GetComponent<Engine::Text>()->GetComponentInParent<Picture>(), picture.GetComponent<Picture>());
    EXPECT_EQ(canvasObject.GetTransform().Position(), Vector3(2, 1, 0));  // a world canvas stays where it is placed
    const auto corners = label.GetComponent<RectTransform>()->WorldCorners();
    EXPECT_EQ(corners[0], Vector3(1, 0.5f, 0));
    EXPECT_EQ(corners[2], Vector3(3, 1.5f, 0));
    // 108 pixels per world unit, origin at the screen centre.
    ExpectRect(canvas.PixelRect(), {960 + 108, 540 + 54, 216, 108});
}

}  // namespace
}  // namespace UiTests
