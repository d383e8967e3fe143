// How the window makes and keeps pictures: what a curtain over the screen holds back, pictures
// made while a fade is dark, the texture budget, what is out of sight, and a shipped room's fade.
#include "Chapters/GameTypes.h"
#include "Engine/Backends/TextureCache.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "tests/Window/WindowTestSupport.h"

#include <chrono>
#include <string>
#include <thread>

namespace WindowTests {
namespace {

using Engine::Color;
using Engine::Vector3;


// A screen-space canvas in front of everything with a black rectangle over the whole screen.
constexpr const char* CurtainScene = R"({ "objects": [
    { "name": "Overlay", "components": [ { "type": "Canvas", "fields": { "sortingOrder": 1000 } },
                                         { "type": "CanvasGroup", "fields": { "alpha": 1 } } ],
      "children": [
        { "name": "Curtain", "components": [
            { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
            { "type": "Image", "fields": { "color": [0, 0, 0, 1] } } ] } ] } ] })";

// Every test starts with three solid 100 x 100 pictures on disk. A sprite made from one of them
// covers one world unit at scale 1, which is 30 screen pixels with the camera of AddCamera.
class WindowPicturesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be asked for here. Without the check the pictures would be written for a test that
        // will not run.
        if (IsSkipped() || HasFatalFailure()) return;
        // The root is switched before the pictures are written and before a test loads a sprite,
        // so that both work on the same folder.
        root = UsePictureFolder();
        WritePicture(root, "Test/red", 100, 100, Red, Red);
        WritePicture(root, "Test/blue", 100, 100, Blue, Blue);
        WritePicture(root, "Test/white", 100, 100, White, White);
    }

    // Takes the caller's settings but puts back the size, vsync and audio of the fixture, so pixel
    // positions worked out for 400 x 300 still hold. A failed ASSERT returns only from this
    // method, which is why the tests wrap the call in ASSERT_NO_FATAL_FAILURE.
    void Reopen(const Engine::WindowBackend::Settings& changed) {
        backend.Close();
        Engine::WindowBackend::Settings settings = changed;
        settings.width = Width;
        settings.height = Height;
        settings.vsync = false;
        settings.audio = false;
        ASSERT_TRUE(backend.Open(settings)) << backend.Error();
    }

    // The alpha given here replaces the 1 in the scene text before the first frame is drawn. The
    // reference belongs to the loaded world and lets a test change the curtain between frames.
    Engine::CanvasGroup& LoadCurtain(float alpha) {
        world.LoadSceneText("Curtain", CurtainScene);
        AddCamera();
        auto* group = world.FindAny("Overlay")->GetComponent<Engine::CanvasGroup>();
        group->SetAlpha(alpha);
        return *group;
    }

    // Tells whether the picture has been made into a texture, not whether it was drawn. The
    // renderer must have a sprite, since the pointer is dereferenced.
    bool HasTexture(const Engine::SpriteRenderer& renderer) const {
        return backend.Textures()->HasTexture(*renderer.GetSprite());
    }

    std::filesystem::path root;
};

TEST_F(WindowPicturesTest, AnOpaqueCurtainDrawsAloneAndHoldsBackThePicturesBelowIt) {
    Engine::CanvasGroup& curtain = LoadCurtain(1);
    Engine::SpriteRenderer& sprite = AddSprite("Sprite", "Test/red", {0, 0, 0}, {3, 3, 1});

    auto pixels = Frame();
    // The single draw call is the curtain's own rectangle; the sprite, 90 pixels wide in the
    // middle of the screen, would add another.
    EXPECT_EQ(backend.DrawCallsLastFrame(), 1) << "what the curtain hides was drawn";
    EXPECT_TRUE(Near(WorldPixel(pixels, {0, 0, 0}), Black)) << Describe(WorldPixel(pixels, {0, 0, 0}));
    EXPECT_FALSE(HasTexture(sprite)) << "a hidden picture was waited for";

    curtain.SetAlpha(0.5f);
    pixels = Frame();
    EXPECT_TRUE(HasTexture(sprite));
    // Half of the red comes through a curtain of alpha 0.5: 255 * 0.5 is about 128, give or take
    // 20. Only one frame was drawn since the change, so that frame itself had to make the picture.
    EXPECT_TRUE(Near(WorldPixel(pixels, {0, 0, 0}), {0.5f, 0, 0, 1}, 20)) << Describe(WorldPixel(pixels, {0, 0, 0}));
}

TEST_F(WindowPicturesTest, UnderADarkCurtainPicturesComeWhenMadeAndLaterOnesAreWaitedFor) {
    Engine::WindowBackend::Settings settings;
    settings.latePictures = true;
    ASSERT_NO_FATAL_FAILURE(Reopen(settings));
    Engine::CanvasGroup& curtain = LoadCurtain(0.8f);
    Engine::SpriteRenderer& early = AddSprite("Early", "Test/red", {-2, 0, 0}, {2, 2, 1});

    // The frames go on while the picture is made; it shows once it is.
    Engine::WindowBackend::Pixels pixels;
    // The sleeps alone allow about 10 seconds (5000 * 2 ms). The loop also ends when that runs
    // out, so the ASSERT after it tells the two endings apart.
    for (int frame = 0; frame < 5000 && !HasTexture(early); ++frame) {
        pixels = Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(HasTexture(early)) << "the picture was never made";
    // The texture may have become ready after the last pixels were read, so one more frame is
    // drawn before looking.
    pixels = Frame();
    // A curtain of alpha 0.8 lets 0.2 of the red through, about 51 of 255. With a tolerance of 20,
    // plain black (0) would fail, so this proves that the picture is on screen.
    EXPECT_TRUE(Near(WorldPixel(pixels, {-2, 0, 0}), {0.2f, 0, 0, 1}, 20)) << Describe(WorldPixel(pixels, {-2, 0, 0}));

    // Once the curtain is light, a frame shows every picture it draws.
    curtain.SetAlpha(0.3f);
    // This sprite is new to the window and gets a single frame, unlike the early one, which was
    // given many.
    Engine::SpriteRenderer& late = AddSprite("Late", "Test/blue", {2, 0, 0}, {2, 2, 1});
    pixels = Frame();
    EXPECT_TRUE(HasTexture(late));
    EXPECT_TRUE(Near(WorldPixel(pixels, {2, 0, 0}), {0, 0, 0.7f, 1}, 20)) << Describe(WorldPixel(pixels, {2, 0, 0}));
}

TEST_F(WindowPicturesTest, TheTextureBudgetLetsGoOfThePicturesDrawnLongestAgo) {
    // Each 100 x 100 picture takes 40000 bytes, drawn at 60 x 60 pixels (no smaller copies) or
    // made ahead; the budget holds two.
    Engine::WindowBackend::Settings settings;
    // Two pictures take 80000 bytes and fit; a third would make 120000, so one has to go.
    settings.textureBudgetBytes = 90000;
    ASSERT_NO_FATAL_FAILURE(Reopen(settings));
    AddCamera();
    Engine::SpriteRenderer& red = AddSprite("Red", "Test/red", {0, 0, 0}, {2, 2, 1});
    Engine::SpriteRenderer& blue = AddSprite("Blue", "Test/blue", {0, 0, 0}, {2, 2, 1});
    Engine::SpriteRenderer& white = AddSprite("White", "Test/white", {0, 0, 0}, {2, 2, 1});
    // Activates one sprite, or none for nullptr since no renderer equals it, and draws a frame.
    // The three share one position, so the pixel at the origin belongs to the one shown.
    const auto showOnly = [&](Engine::SpriteRenderer* shown) {
        for (Engine::SpriteRenderer* renderer : {&red, &blue, &white}) renderer->GetGameObject().SetActive(renderer == shown);
        return Frame();
    };

    // The pictures of a scene are all made ahead, shown or not; those not shown go first.
    showOnly(nullptr);
    showOnly(nullptr);
    // No sprite is active yet, so these bytes can only come from pictures made without being
    // drawn.
    EXPECT_GT(backend.Textures()->SpriteBytes(), 0u) << "pictures made ahead were not counted";
    EXPECT_LE(backend.Textures()->SpriteBytes(), settings.textureBudgetBytes);

    showOnly(&red);
    showOnly(&blue);
    showOnly(&white);
    // Drawn in the order red, blue, white, red is the oldest when white needs room. Dropping it
    // alone leaves 80000 bytes, within the budget.
    EXPECT_FALSE(HasTexture(red)) << "the picture drawn longest ago was kept";
    EXPECT_TRUE(HasTexture(blue));
    EXPECT_TRUE(HasTexture(white));
    EXPECT_LE(backend.Textures()->SpriteBytes(), settings.textureBudgetBytes);

    const auto pixels = showOnly(&red);
    EXPECT_TRUE(HasTexture(red));
    // A picture that was let go is not lost: drawing it again makes its texture anew within the
    // same frame.
    EXPECT_TRUE(Near(WorldPixel(pixels, {0, 0, 0}), Red)) << Describe(WorldPixel(pixels, {0, 0, 0}));
}

TEST_F(WindowPicturesTest, APictureDrawnMuchSmallerThanItsSizeGetsSmallerCopies) {
    AddCamera();
    // 100 pixels drawn at 15: a third more for the smaller copies.
    AddSprite("Small", "Test/red", {0, 0, 0}, {0.5f, 0.5f, 1});
    Frame();
    // The extra is counted as a flat third, 40000 / 3 = 13333 in whole numbers, 53333 bytes in
    // total. Adding up real halved levels (50, 25, 12, 6, 3 and 1 pixels) would give 13260
    // instead, so the test depends on how the cache counts.
    EXPECT_EQ(backend.Textures()->SpriteBytes(), 40000u + 40000u / 3);
}

TEST_F(WindowPicturesTest, WhatMovesOutOfSightShowsNoNewFrame) {
    AddCamera();
    AddSprite("Seen", "Test/red", {0, 0, 0}, {2, 2, 1});
    // The view reaches about 6.7 units to each side (5 * 400 / 300), so x = 100 is far outside it.
    Engine::SpriteRenderer& away = AddSprite("Away", "Test/blue", {100, 0, 0}, {2, 2, 1});
    Frame(3);
    // The count is taken after three frames, when the sprite in sight has been shown and nothing
    // visible changes any more.
    const uint64_t shown = backend.Stats().presented;
    // The move goes straight up and stays out of sight. It takes 12 frames at 1/60 s, so the 20
    // frames below cover it to its end.
    Engine::Tweens::Move(away.GetGameObject(), {100, 3, 0}, 0.2f);
    Frame(20);
    // Frame calls Present for each of the 20 frames, so the equal count shows that presented does
    // not simply count those calls.
    EXPECT_EQ(backend.Stats().presented, shown) << "a sprite out of sight was drawn";
    EXPECT_FALSE(HasTexture(away));
}

TEST_F(WindowPicturesTest, AShippedRoomShowsEveryPictureOnceItsFadeHasEnded) {
    Engine::WindowBackend::Settings settings;
    settings.latePictures = true;
    ASSERT_NO_FATAL_FAILURE(Reopen(settings));
    // SetUp pointed the resource root at the temporary folder, but a shipped room has to be read
    // from the original one.
    Engine::Paths::SetResourceRoot(originalRoot);
    Game::ProviderRegistry::ResetAll();
    Engine::StoredSettings::ResetInstance();
    Game::RegisterGameTypes();
    world.LoadScene("HomeLivingRoom");

    // Its fade takes 0.4 s.
    Frame(30);
    int visible = 0;
    for (const auto* renderer : world.GetWorld().FindObjectsOfType<Engine::SpriteRenderer>()) {
        if (!renderer->Enabled() || !renderer->GetSprite() || renderer->GetColor().a <= 0) continue;
        // Only the sprite's position is tested, not its extent. A large sprite that reaches into
        // view from a position outside is passed over.
        const Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(renderer->GetTransform().Position());
        if (screen.x < 0 || screen.y < 0 || screen.x > Width || screen.y > Height) continue;
        ++visible;
        EXPECT_TRUE(HasTexture(*renderer)) << renderer->GetGameObject().HierarchyPath();
    }
    // Keeps the loop from passing without having checked anything: at least four sprites must have
    // got through the filters.
    EXPECT_GT(visible, 3);
    // The world is shut down here, before the providers are reset, because TearDown would do it
    // only after they are gone.
    world.GetWorld().Shutdown();
    Game::ProviderRegistry::ResetAll();
}

}  // namespace
}  // namespace WindowTests
