/*
 * Draws small scenes in a real window and checks the colours of the pixels read back. The fixture
 * writes a few plain pictures and adds a camera; each test then builds sprites, effects or a user
 * interface, runs frames, and looks up pixels by world point or by window position. Tests that go
 * through a table of cases reuse one world, so they destroy their objects and run a frame before
 * the next case. The last test also counts presented frames and draw calls, to check that
 * unchanged scenes cost nothing.
 */
#include "Engine/Backends/Placeholder.h"
#include "Engine/Backends/ShaderLibrary.h"
#include "Engine/Core/AssetCache.h"
#include "Engine/Core/Layers.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Tweens/Tweens.h"
#include "tests/Window/WindowTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace WindowTests {
namespace {

using Engine::Color;
using Engine::Vector3;


class WindowDrawingTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the world and window are used.
        if (IsSkipped() || HasFatalFailure()) return;
        root = UsePictureFolder();
        WritePicture(root, "Test/red", 100, 100, Red, Red);
        WritePicture(root, "Test/blue", 100, 100, Blue, Blue);
        WritePicture(root, "Test/white", 100, 100, White, White);
        // The only picture with two colours: red on the left, white on the right. Tests of
        // flipping, offsets and distortion rely on it, because a plain picture would look the same
        // after them.
        WritePicture(root, "Test/redwhite", 100, 100, Red, White);
        AddCamera();
    }

    std::filesystem::path root;
};

// One way of ordering two sprites that cover each other exactly. The centre pixel then shows the
// colour of whichever was drawn last, which is compared with front.
struct SortingCase {
    const char* name;
    std::function<void(Engine::SpriteRenderer& red, Engine::SpriteRenderer& blue, Engine::Testing::TestWorld& world)> arrange;
    Color front;
};

TEST_F(WindowDrawingTest, TheRendererSortedLastIsInFront) {
    const std::vector<SortingCase> cases = {
        {"higher sorting order", [](auto& red, auto&, auto&) { red.SetSortingOrder(1); }, Red},
        {"later sorting layer over a higher order",
         [](auto& red, auto& blue, auto&) {
             // The layers are listed from back to front. Blue in "Default" must therefore cover
             // red in "Back", although red has order 10 within its layer.
             Engine::SortingLayers::Set({"Back", "Default", "Front"});
             red.SetSortingLayerName("Back");
             red.SetSortingOrder(10);
             blue.SetSortingLayerName("Default");
         },
         Blue},
        {"same order: nearer the camera", [](auto&, auto& blue, auto&) { blue.GetTransform().SetPosition({0, 0, -1}); }, Blue},
        {"a sorting group stands for its members",
         [](auto&, auto& blue, auto& world) {
             auto& group = world.CreateObject("Group");
             // The parameter is declared auto, which makes the type of group dependent, so the
             // template keyword is needed before AddComponent.
             group.template AddComponent<Engine::SortingGroup>().SetSortingOrder(-1);
             // The 50 counts only among the members of the group. Against red the group's own -1
             // decides, so blue ends up behind.
             blue.SetSortingOrder(50);
             blue.GetTransform().SetParent(&group.GetTransform());
         },
         Red},
    };
    for (const SortingCase& sortingCase : cases) {
        SCOPED_TRACE(sortingCase.name);
        auto& red = AddSprite("Red", "Test/red", {0, 0, 0}, {3, 3, 1});
        auto& blue = AddSprite("Blue", "Test/blue", {0, 0, 0}, {3, 3, 1});
        sortingCase.arrange(red, blue, world);
        const Rgba centre = WorldPixel(Frame(), {0, 0, 0});
        EXPECT_TRUE(Near(centre, sortingCase.front)) << Describe(centre);
        Engine::Destroy(red.GetGameObject());
        Engine::Destroy(blue.GetGameObject());
        // Only the sorting group case creates this object, so in the other cases the lookup finds
        // nothing.
        if (auto* group = world.FindAny("Group")) Engine::Destroy(*group);
        // The layer list is shared by the whole program, not held by this world; left changed, it
        // would affect the cases and tests that follow.
        Engine::SortingLayers::Reset();
        // Runs a frame between the cases, so that the next pair of sprites is not created in the
        // same frame in which the old ones were destroyed.
        Frame();
    }
}

// White tinted with red at alpha 0.5 over the black background gives a red of 1 x 0.5 + 0 x 0.5 =
// 0.5. The flipped picture is centred on x = 3, so its white half now lies to the left, at 2.3,
// and its red half to the right, at 3.7.
TEST_F(WindowDrawingTest, ColourAlphaAndFlipApply) {
    AddSprite("Tinted", "Test/white", {-3, 0, 0}, {3, 3, 1}).SetColor({1, 0, 0, 0.5f});
    AddSprite("Flipped", "Test/redwhite", {3, 0, 0}, {3, 3, 1}).SetFlipX(true);
    const auto pixels = Frame();
    EXPECT_TRUE(Near(WorldPixel(pixels, {-3, 0, 0}), {0.5f, 0, 0, 1})) << Describe(WorldPixel(pixels, {-3, 0, 0}));
    EXPECT_TRUE(Near(WorldPixel(pixels, {2.3f, 0, 0}), White)) << Describe(WorldPixel(pixels, {2.3f, 0, 0}));
    EXPECT_TRUE(Near(WorldPixel(pixels, {3.7f, 0, 0}), Red)) << Describe(WorldPixel(pixels, {3.7f, 0, 0}));
}

// The mask is centred on x = -1.5 and scaled to 3, so it reaches from -3 to 0, while both sprites
// reach from -3 to 3. Each sprite is sampled once under the mask and once beside it: the upper one
// must show only on the left, the lower one only on the right.
TEST_F(WindowDrawingTest, SpriteMasksClipInsideAndOutside) {
    auto& mask = world.CreateObject("Mask");
    mask.GetTransform().SetPosition({-1.5f, 0, 0});
    mask.GetTransform().SetLocalScale({3, 6, 1});
    mask.AddComponent<Engine::SpriteMask>().SetSprite(Engine::AssetCache::Instance().Load<Engine::Sprite>("Test/white"));
    AddSprite("Inside", "Test/red", {0, 1.5f, 0}, {6, 2, 1}).SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    AddSprite("Outside", "Test/blue", {0, -1.5f, 0}, {6, 2, 1}).SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleOutsideMask);

    const auto pixels = Frame();
    EXPECT_TRUE(Near(WorldPixel(pixels, {-1.5f, 1.5f, 0}), Red));
    EXPECT_TRUE(Near(WorldPixel(pixels, {1.5f, 1.5f, 0}), Black));
    EXPECT_TRUE(Near(WorldPixel(pixels, {-1.5f, -1.5f, 0}), Black));
    EXPECT_TRUE(Near(WorldPixel(pixels, {1.5f, -1.5f, 0}), Blue));
    // The mask itself is not drawn.
    EXPECT_TRUE(Near(WorldPixel(pixels, {-1.5f, 0, 0}), Black));
}

struct Sample {
    Vector3 point;
    Color expected;
};

// A change to the material of a fresh sprite, with the colours then expected at chosen points.
// Several samples per case tell a change of the whole picture from one that moves it or hides part
// of it.
struct MaterialCase {
    const char* name;
    std::function<void(Engine::Material&)> set;
    std::vector<Sample> samples;
};

TEST_F(WindowDrawingTest, MaterialParametersChangeTheLook) {
    // The picture is red on its left half and white on its right half.
    const Vector3 left{-1.5f, 0, 0};
    const Vector3 right{1.5f, 0, 0};
    // Tints multiply: red times green is black, while white times green is green. For the offset,
    // the left point at x = -1.5 of a picture from -3 to 3 lies at 0.25 of its width; adding 0.5
    // gives 0.75, in the white half, and the right point goes from 0.75 to 1.25, which wraps to
    // 0.25, in the red half. The case with an unknown shader name expects the same result as
    // "Dissolve" at 0.
    const std::vector<MaterialCase> cases = {
        {"default sprite", [](auto&) {}, {{left, Red}, {right, White}}},
        {"tinted green", [](auto& m) { m.SetColor("_BaseColor", {0, 1, 0, 1}); }, {{left, Black}, {right, {0, 1, 0, 1}}}},
        {"faded out", [](auto& m) { m.SetFloat("_Fade", 0); }, {{left, Black}, {right, Black}}},
        {"dissolved", [](auto& m) { m.SetShader("Dissolve"); m.SetFloat("_Value", 0); }, {{left, Black}, {right, Black}}},
        {"whole", [](auto& m) { m.SetShader("Dissolve"); m.SetFloat("_Value", 1); }, {{left, Red}, {right, White}}},
        {"unknown shader with _Value dissolves", [](auto& m) { m.SetShader("Legacy/Fade"); m.SetFloat("_Value", 0); },
         {{left, Black}, {right, Black}}},
        {"offset by half", [](auto& m) { m.SetShader("Tiled"); m.SetVector("_Offset", {0.5f, 0, 0, 0}); }, {{left, White}, {right, Red}}},
        {"tiling shift by half", [](auto& m) { m.SetShader("Tiled"); m.SetFloat("_Tiling", -0.5f); }, {{left, White}, {right, Red}}},
        {"filled to half", [](auto& m) { m.SetShader("ColorMix"); m.SetFloat("_Height", 0.75f); },
         {{{-1.5f, -1.5f, 0}, Red}, {{-1.5f, 1.5f, 0}, Black}, {{1.5f, -1.5f, 0}, White}}},
        {"colour mixed in", [](auto& m) { m.SetShader("ColorMix"); m.SetColor("_Color2", {0, 0, 1, 1}); m.SetFloat("_Color2Quantity", 1); },
         {{left, Black}, {right, Blue}}},
    };
    for (const MaterialCase& materialCase : cases) {
        SCOPED_TRACE(materialCase.name);
        // Each case gets a new sprite, so parameters set by an earlier case must not show up in
        // this one.
        auto& sprite = AddSprite("Picture", "Test/redwhite", {0, 0, 0}, {6, 6, 1});
        materialCase.set(sprite.GetMaterial());
        const auto pixels = Frame();
        for (const Sample& sample : materialCase.samples) {
            const Rgba pixel = WorldPixel(pixels, sample.point);
            EXPECT_TRUE(Near(pixel, sample.expected)) << "at " << sample.point.x << ", " << sample.point.y << ": " << Describe(pixel);
        }
        Engine::Destroy(sprite.GetGameObject());
        Frame();
    }
    // Falling back to another shader must not be silent: the name that was not found has to
    // appear, in quotes, in a warning. The log is read after the loop because only one of the
    // cases causes it.
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "\"Legacy/Fade\""));
}

// Looks at a column just right of the edge between red and white, at x = 0.3, where the
// undistorted picture is white from top to bottom. Red pixels there can only come from the edge
// being bent across it.
TEST_F(WindowDrawingTest, DistortionRipplesTheEdge) {
    auto& sprite = AddSprite("Picture", "Test/redwhite", {0, 0, 0}, {6, 6, 1});
    const auto countRedInColumn = [&](const Engine::WindowBackend::Pixels& pixels) {
        int red = 0;
        const Vector3 column = Engine::Camera::Main()->WorldToScreenPoint({0.3f, 0, 0});
        // Steps of 0.05 from -2.8 to 2.8 give about 113 samples, kept a little inside the
        // picture's upper and lower edges at 3 and -3.
        for (float y = -2.8f; y <= 2.8f; y += 0.05f) {
            const Vector3 at = Engine::Camera::Main()->WorldToScreenPoint({0, y, 0});
            if (Near(PixelAt(pixels, static_cast<int>(column.x), static_cast<int>(at.y)), Red, 40)) ++red;
        }
        return red;
    };
    EXPECT_EQ(countRedInColumn(Frame()), 0);
    sprite.GetMaterial().SetShader("Distortion");
    sprite.GetMaterial().SetFloat("_DistortionX", 1);
    const int rippled = countRedInColumn(Frame());
    EXPECT_GT(rippled, 5);
    // The upper bound tells a ripple from a plain sideways shift, which would turn nearly all of
    // the samples red.
    EXPECT_LT(rippled, 100);
}

TEST_F(WindowDrawingTest, LinesParticlesTilesAndPlaceholdersAreDrawn) {
    auto& lineObject = world.CreateObject("Line");
    auto& line = lineObject.AddComponent<Engine::LineRenderer>();
    line.SetPositions({{-4, 2, 0}, {4, 2, 0}});
    line.SetStartWidth(0.5f);
    line.SetEndWidth(0.5f);
    line.SetStartColor({0, 1, 0, 1});
    line.SetEndColor({0, 1, 0, 1});

    auto& sparks = world.CreateObject("Sparks");
    sparks.GetTransform().SetPosition({-3, -2, 0});
    auto& particles = sparks.AddComponent<Engine::ParticleSystem>();
    // With emission off, and with no speed and no radius, the three particles emitted by hand stay
    // at the object's position, so one known point can be sampled.
    particles.SetEmissionEnabled(false);
    particles.SetStartSpeed(0);
    particles.SetStartSize(1);
    particles.SetShapeRadius(0);
    particles.SetStartColor({1, 1, 0, 1});
    particles.Emit(3);

    auto& grid = world.CreateObject("Grid");
    grid.GetTransform().SetPosition({1, -3, 0});
    auto& tilemap = grid.AddComponent<Engine::Tilemap>();
    // The tile's colour tints its white sprite, so the cells are expected in blue. One tile object
    // serves both cells.
    auto tile = std::make_shared<Engine::Tile>("Test/tile", Engine::AssetCache::Instance().Load<Engine::Sprite>("Test/white"), Blue);
    tilemap.SetTile({0, 0}, tile);
    tilemap.SetTile({1, 0}, tile);

    // No picture was written under this name, so a placeholder is expected in its place.
    AddSprite("Missing", "Test/Nowhere/Thing", {3, 1, 0}, {1.5f, 1.5f, 1});

    const auto pixels = Frame();
    EXPECT_TRUE(Near(WorldPixel(pixels, {0, 2, 0}), {0, 1, 0, 1})) << Describe(WorldPixel(pixels, {0, 2, 0}));
    EXPECT_TRUE(Near(WorldPixel(pixels, {-3, -2, 0}), {1, 1, 0, 1}, 30)) << Describe(WorldPixel(pixels, {-3, -2, 0}));
    EXPECT_TRUE(Near(WorldPixel(pixels, {1.5f, -2.5f, 0}), Blue));
    EXPECT_TRUE(Near(WorldPixel(pixels, {2.5f, -2.5f, 0}), Blue));
    // The grid starts at x = 1 and its cells are one unit wide, so cells 0 and 1 have their
    // centres at 1.5 and 2.5. The point at 3.5 lies in cell 2, which was not set.
    EXPECT_TRUE(Near(WorldPixel(pixels, {3.5f, -2.5f, 0}), Black));
    // The placeholder: its own colour below the name, and rounded corners.
    const Color fill = Engine::Placeholder::FillColor("Test/Nowhere/Thing");
    EXPECT_TRUE(Near(WorldPixel(pixels, {3, 1 - 0.5f, 0}), fill)) << Describe(WorldPixel(pixels, {3, 0.5f, 0}));
    // The placeholder is 1.5 wide, so its edges are 0.75 from the centre. A point 0.73 out in both
    // directions would lie inside a square corner, but a rounded one leaves it black.
    EXPECT_TRUE(Near(WorldPixel(pixels, {3 - 0.73f, 1 - 0.73f, 0}), Black));
}

TEST_F(WindowDrawingTest, CanvasesDrawImagesAndTextOnTop) {
    world.LoadSceneText("Ui", R"({ "objects": [
        { "name": "Canvas", "components": [ { "type": "Canvas" } ],
          "children": [
            { "name": "Panel", "components": [
                { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                       "anchoredPosition": [20, 20], "sizeDelta": [100, 50] } },
                { "type": "Image", "fields": { "color": [1, 0, 0, 1] } } ] },
            { "name": "Label", "components": [
                { "type": "RectTransform", "fields": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                       "anchoredPosition": [10, -10], "sizeDelta": [380, 60] } },
                { "type": "Text", "fields": { "text": "Grüß Gott, ăîșț", "fontSize": 30, "color": [1, 1, 1, 1] } } ] },
            { "name": "Window", "components": [
                { "type": "RectTransform", "fields": { "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                                       "anchoredPosition": [-20, 20], "sizeDelta": [60, 60] } },
                { "type": "RectMask" } ],
              "children": [
                { "name": "Big", "components": [
                    { "type": "RectTransform", "fields": { "sizeDelta": [200, 40] } },
                    { "type": "Image", "fields": { "color": [1, 1, 0, 1] } } ] } ] } ] },
        { "name": "Board", "transform": { "position": [2, 0, 0] },
          "components": [
            { "type": "Canvas", "fields": { "renderMode": "WorldSpace", "sortingOrder": 0 } },
            { "type": "RectTransform", "fields": { "sizeDelta": [2, 2] } } ],
          "children": [
            { "name": "Face", "components": [
                { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
                { "type": "Image", "fields": { "color": [0, 1, 0, 1] } } ] } ] } ] })");
    // The board and the sprites stand in the world and are seen through a camera, so the newly
    // loaded scene is given one. The next test samples window pixels only and adds none.
    AddCamera();
    // Under the board (order -1) and over it (order 1), each on one half.
    AddSprite("Under", "Test/blue", {1.5f, 0, 0}, {1, 3, 1}).SetSortingOrder(-1);
    // The board is 2 wide around x = 2, so it covers 1 to 3. The first sprite covers 1 to 2 and
    // must be hidden by it, the second covers 2 to 3 and must hide it.
    AddSprite("Over", "Test/blue", {2.5f, 0, 0}, {1, 3, 1}).SetSortingOrder(1);

    const auto pixels = Frame();
    // The panel starts at 20, 20 and measures 100 by 50, so its centre is 70, 45, counted from the
    // bottom left.
    EXPECT_TRUE(Near(PixelAt(pixels, 70, 45), Red)) << Describe(PixelAt(pixels, 70, 45));
    int lit = 0;
    for (int y = Height - 70; y < Height - 10; ++y) {
        // Counts bright pixels within the label's box instead of comparing letters, so the check
        // does not depend on the exact shapes of the font.
        for (int x = 10; x < 390; ++x) lit += PixelAt(pixels, x, y).r > 200 ? 1 : 0;
    }
    EXPECT_GT(lit, 100) << "no text drawn";
    // The wide image shows only inside its masked parent (x 320..380, y 20..80).
    EXPECT_TRUE(Near(PixelAt(pixels, 350, 50), {1, 1, 0, 1})) << Describe(PixelAt(pixels, 350, 50));
    // The yellow image is 200 wide around x = 350 and would reach from 250 to 450. Without the
    // mask this point would be yellow.
    EXPECT_TRUE(Near(PixelAt(pixels, 300, 50), Black)) << Describe(PixelAt(pixels, 300, 50));
    EXPECT_TRUE(Near(WorldPixel(pixels, {1.5f, 0, 0}), {0, 1, 0, 1})) << Describe(WorldPixel(pixels, {1.5f, 0, 0}));
    EXPECT_TRUE(Near(WorldPixel(pixels, {2.5f, 0, 0}), Blue)) << Describe(WorldPixel(pixels, {2.5f, 0, 0}));
}

// A text too big for its box is drawn smaller, inside it, broken between its words; one that
// fits at no readable size is drawn as it is and named in the log, once.
TEST_F(WindowDrawingTest, TextsShrinkIntoTheirBoxOrAreReported) {
    world.LoadSceneText("Ui", R"({ "objects": [
        { "name": "Canvas", "components": [ { "type": "Canvas" } ],
          "children": [
            { "name": "Label", "components": [
                { "type": "RectTransform", "fields": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                       "anchoredPosition": [20, -20], "sizeDelta": [300, 110] } },
                { "type": "Text", "fields": { "text": "Screwdriver and magnifying glass", "fontSize": 40,
                                              "color": [1, 1, 1, 1] } } ] },
            { "name": "Tight", "components": [
                { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                       "anchoredPosition": [20, 20], "sizeDelta": [40, 40] } },
                { "type": "Text", "fields": { "text": "Unbreakable", "fontSize": 30, "color": [1, 1, 1, 1] } } ] } ] } ] })");
    const auto pixels = Frame();
    // The second frame gives the warning a chance to appear again, which the comparison of the
    // whole list below would catch.
    Frame();
    // The label's box: x 20..320, y 170..280 from the bottom; the tight text is far below it.
    int inside = 0, outside = 0;
    // Starting at half the height leaves out the tight text, which is allowed to spill over its
    // box and would otherwise be counted as outside.
    for (int y = Height / 2; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const bool lit = PixelAt(pixels, x, y).r > 128;
            // Allows one pixel of slack on each side of the box.
            const bool inBox = x >= 19 && x <= 321 && y >= 169 && y <= 281;
            (inBox ? inside : outside) += lit ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 300) << "the label is drawn";
    EXPECT_EQ(outside, 0) << "the label stays inside its box";
    std::vector<std::string> warnings;
    for (const auto& entry : world.Log().Entries()) {
        if (entry.level == Engine::LogLevel::Warning) warnings.push_back(entry.message);
    }
    // The complete list is compared, so a warning about the label, or a repeated one about the
    // tight text, fails the test as well.
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "The text of Canvas/Tight in the scene Ui does not fit its box even at its smallest size; it spills over."})
        << "only the tight text, once though drawn twice";
}

TEST_F(WindowDrawingTest, ScreenshotIsWrittenAsPng) {
    AddSprite("Red", "Test/red", {0, 0, 0}, {3, 3, 1});
    // Steps and draws without the Frame helper, because the screenshot has to be taken between
    // drawing and presenting.
    ASSERT_TRUE(backend.StepAndDraw(1.0f / 60.0f));
    const std::string file = (world.PersistentPath() / "shot.png").string();
    ASSERT_TRUE(backend.SaveScreenshot(file));
    backend.Present();
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, Width);
    EXPECT_EQ(shot->h, Height);
    // The surface returned by IMG_Load belongs to the caller.
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace WindowTests

namespace WindowTests {
namespace {

// A still scene shows no new picture; every change (a colour set from code, a running tween)
// is drawn and shown at once; a sprite faded out entirely costs no draw call.
TEST_F(WindowDrawingTest, OnlyChangedFramesAreDrawnAndShown) {
    Engine::SpriteRenderer& sprite = AddSprite("Sprite", "Test/white", {0, 0, 0}, {2, 2, 1});
    // Lets the new sprite be drawn and shown first, so that the count taken next belongs to a
    // scene at rest.
    Frame(3);
    const uint64_t shownAtRest = backend.Stats().presented;
    Frame(10);
    EXPECT_EQ(backend.Stats().presented, shownAtRest) << "a still scene was drawn again";

    sprite.SetColor(Blue);
    const auto afterChange = Frame();
    // Exactly one more: the change is shown in its own frame and is not followed by a repeat.
    EXPECT_EQ(backend.Stats().presented, shownAtRest + 1);
    EXPECT_TRUE(Near(WorldPixel(afterChange, {0, 0, 0}), Blue));
    // Read back again while nothing changes: the frame on screen, not an empty buffer.
    EXPECT_TRUE(Near(WorldPixel(Frame(), {0, 0, 0}), Blue));

    // The count is taken afresh, so that only frames of the tween enter the comparison.
    const uint64_t beforeTween = backend.Stats().presented;
    Engine::Tweens::Move(sprite.GetGameObject(), {3, 0, 0}, 0.5f);
    // At 60 frames a second the move lasts 30 frames, so these 20 all fall within it and each has
    // something new to show.
    Frame(20);
    EXPECT_EQ(backend.Stats().presented, beforeTween + 20) << "every frame of a running tween is shown";

    Engine::Tweens::Fade(sprite, 0.0f, 0.1f);
    // At the same rate the fade takes 6 frames and the rest of the move 10, so after 12 both have
    // ended and the sprite is fully transparent.
    Frame(12);
    EXPECT_EQ(backend.DrawCallsLastFrame(), 0) << "a fully transparent sprite was drawn";
}

}  // namespace
}  // namespace WindowTests
