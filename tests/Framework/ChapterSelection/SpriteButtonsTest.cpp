// The hub's credits, social-page and exit sprite buttons, pressed through the pointer.

#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/UI/Text.h"
#include "Framework/ChapterSelection/ChapterUIBehaviour.h"
#include "Framework/ChapterSelection/CreditsPopUpBehaviour.h"
#include "Framework/Menus/SpriteButtons/CreditsButtonBehaviour.h"
#include "Framework/Menus/SpriteButtons/ExitButtonBehaviour.h"
#include "Framework/Menus/SpriteButtons/SocialButtonBehaviour.h"
#include "Framework/Menus/SpriteButtons/SocialMediaBehaviour.h"
#include "tests/Framework/ChapterSelection/HubTestSupport.h"

namespace HubTests {
namespace {

using Strings = std::vector<std::string>;

// Every test here starts in a loaded hub whose time moves in steps of 1/16 s. That fraction is
// exact in a float, so press times that are multiples of it can be checked to the frame, without a
// tolerance.
class SpriteButtonsTest : public HubTest {
protected:
    // Frames of 1/16 s keep the press times exact.
    static constexpr float Frame = 1.0f / 16.0f;

    void SetUp() override {
        // The frame time is set before the hub loads, because LoadHub already steps the first
        // frame.
        world.SetFrameTime(Frame);
        LoadHub();
    }

    // The point comes from the collider's bounds, so it follows the button wherever the scene
    // places it.
    Engine::Vector3 Centre(const std::string& button) const {
        return Get<Engine::BoxCollider2D>(button).GetBounds().center;
    }
    // Presses the button and releases over it: the release frame is stepped.
    void PressAndRelease(const std::string& button) {
        pointer.PressAtWorld(Centre(button));
        // The press gets a frame of its own, so the button sees it before the release arrives.
        world.Step();
        pointer.ReleaseAtWorld(Centre(button));
        world.Step();
    }
    // Both children are checked, so a button showing both sprites or neither counts as neither
    // pressed nor unpressed.
    bool LooksPressed(const std::string& button) const {
        return Object(button + "/Pressed").ActiveSelf() && !Object(button + "/Unpressed").ActiveSelf();
    }
    bool LooksUnpressed(const std::string& button) const {
        return !Object(button + "/Pressed").ActiveSelf() && Object(button + "/Unpressed").ActiveSelf();
    }
    Game::ChapterUIBehaviour& ChapterUI() const { return Get<Game::ChapterUIBehaviour>("ChapterUI"); }
};

// The action runs on the first frame whose time since the release has reached the event time, as
// long as the press is still running or ends in that frame.
TEST_F(SpriteButtonsTest, TheCreditsButtonActsAtItsEventTimeInsideThePress) {
    auto& button = Get<Game::CreditsButtonBehaviour>("CreditsButton");
    struct Row {
        float eventTime;
        int actionFrame;  // frames after the release frame; -1: never
    };
    // The press lasts 0.3125 s: its last step is 5 frames after the release, and the sixth ends it.
    const Row rows[] = {{0, 0}, {0.125f, 2}, {0.34f, 6}, {0.5f, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "event time " << row.eventTime);
        // The pop-up may still be open from the row before, and would then be taken for this row's
        // action at frame 0.
        ChapterUI().HideCreditsPopUp();
        button.eventTime = row.eventTime;
        button.downTime = 0.3125f;

        PressAndRelease("CreditsButton");
        EXPECT_TRUE(Get<Engine::AudioSource>("ClickSound").IsPlaying());
        int actionFrame = -1;
        int unpressedFrame = -1;
        // Frame 0 is the state after the release frame, which PressAndRelease has already stepped.
        // The loop runs two frames past the expected end, so a late action would still be seen.
        for (int frame = 0; frame <= 8; ++frame) {
            if (actionFrame < 0 && Object("CreditsPopUp").ActiveSelf()) actionFrame = frame;
            if (unpressedFrame < 0 && LooksUnpressed("CreditsButton")) unpressedFrame = frame;
            if (unpressedFrame < 0) {
                EXPECT_TRUE(LooksPressed("CreditsButton")) << "frame " << frame;
            }
            world.Step();
        }
        EXPECT_EQ(actionFrame, row.actionFrame);
        EXPECT_EQ(unpressedFrame, 6);
        EXPECT_FALSE(button.AnimationRunning());
    }
}

TEST_F(SpriteButtonsTest, TheCreditsPopUpBlocksTheHubOpensItsTermsPageAndCloses) {
    PressAndRelease("CreditsButton");
    world.StepSeconds(0.5);
    // TapUi also reaches inactive elements, so without this check the taps below could pass on a
    // pop-up that had not opened.
    ASSERT_TRUE(Object("CreditsPopUp").ActiveSelf());
    EXPECT_TRUE(Get<Engine::BoxCollider2D>("Barrier").Enabled());
    EXPECT_EQ(Get<Engine::Text>("CreditsPopUp/Music").GetText(), "Music: original soundtrack");
    EXPECT_EQ(Get<Engine::Text>("CreditsPopUp/Terms/Caption").GetText(), "Terms of use");

    TapUi("CreditsPopUp/Terms");
    EXPECT_EQ(browser.opened, (Strings{"https://www.example.com/terms"}));
    TapUi("CreditsPopUp/Close");
    EXPECT_FALSE(Object("CreditsPopUp").ActiveSelf());
    // Closing has to take the barrier down together with the pop-up, or the hub behind it would
    // stay blocked.
    EXPECT_FALSE(Get<Engine::BoxCollider2D>("Barrier").Enabled());
}

// The social button acts when the release falls on it while no press is running. The first half
// breaks the first condition, the second half the other.
TEST_F(SpriteButtonsTest, APressDraggedOffOrRepeatedDuringThePressRunsNoAction) {
    // Held: the pressed look, wherever the pointer goes.
    pointer.PressAtWorld(Centre("SocialButton"));
    world.Step(2);
    EXPECT_TRUE(LooksPressed("SocialButton"));
    pointer.MoveToWorld({-8, 2, -1});
    world.Step();
    EXPECT_TRUE(LooksPressed("SocialButton"));
    pointer.ReleaseAtWorld({-8, 2, -1});
    world.Step();
    world.Step();
    EXPECT_TRUE(LooksUnpressed("SocialButton"));
    // One second is well beyond the length of a press, so an action that was merely delayed would
    // have shown by now.
    world.StepSeconds(1);
    EXPECT_TRUE(browser.opened.empty());

    // A second release while the press runs starts nothing.
    PressAndRelease("SocialButton");
    PressAndRelease("SocialButton");
    world.StepSeconds(1);
    EXPECT_EQ(browser.opened, (Strings{"https://www.facebook.com/"}));
    // Once the first press has run out, the button works again, which brings the total to two
    // addresses.
    PressAndRelease("SocialButton");
    world.StepSeconds(1);
    EXPECT_EQ(browser.opened.size(), 2u);
}

// Each address goes through two separate paths, the social button and the credits' terms link, and
// both have to apply the same rule. An accepted address is therefore recorded twice, and a refused
// one leaves two warnings.
TEST_F(SpriteButtonsTest, OnlyHttpAndHttpsPagesAreOpened) {
    auto& social = Get<Game::SocialButtonBehaviour>("SocialButton");
    auto& credits = *Object("CreditsPopUp").GetComponent<Game::CreditsPopUpBehaviour>();
    struct Row {
        const char* url;
        bool opened;
    };
    // The scheme alone does not decide: the address with a space starts with https and is still
    // refused.
    const Row rows[] = {
        {"https://www.facebook.com/ourgame", true},
        {"http://example.com/page?x=1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        browser.opened.clear();
        world.Log().Clear();
        social.URL = row.url;
        social.Pressed();
        credits.termsURL = row.url;
        credits.OpenTermsLink();
        const Strings expected = row.opened ? Strings{row.url, row.url} : Strings{};
        EXPECT_EQ(browser.opened, expected);
        EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning), row.opened ? 0u : 2u);
    }
    // This object belongs to no scene. Its calls still reach the recording browser, which the
    // fixture has installed for the whole system.
    Game::SocialMediaBehaviour pages;
    browser.opened.clear();
    pages.OpenFacebook();
    pages.OpenYoutube();
    pages.OpenInstagram();
    EXPECT_EQ(browser.opened, (Strings{Game::SocialMediaBehaviour::FacebookUrl, Game::SocialMediaBehaviour::YoutubeUrl,
                                       Game::SocialMediaBehaviour::InstagramUrl}));
}

// The times are whole frames, counted from the release frame: the pressed look lasts 3 frames, the
// unpressed look 2 more, and the quit request comes at frame 5.
TEST_F(SpriteButtonsTest, TheExitButtonQuitsOnceAfterItsPress) {
    auto& exit = Get<Game::ExitButtonBehaviour>("ExitButton");
    exit.pressedTime = 3 * Frame;
    exit.unpressedTime = 2 * Frame;
    const auto looksPressed = [&] {
        return Object("ExitButton/Pressed").ActiveSelf() && !Object("ExitButton/Unpressed").ActiveSelf();
    };
    EXPECT_FALSE(looksPressed());  // it starts unpressed

    pointer.PressAtWorld(Centre("ExitButton"));
    world.Step();
    // Unlike the social button, this one does not need the release to fall on it: the release lies
    // away from the button, and the press runs all the same.
    pointer.ReleaseAtWorld({5, 5, -1});  // released anywhere
    world.Step();
    EXPECT_TRUE(exit.IsPressed());
    EXPECT_TRUE(looksPressed());
    EXPECT_TRUE(Get<Engine::AudioSource>("ClickSound").IsPlaying());
    // This steps frames 1 and 2 of the running press. Had it started the press again, the pressed
    // look would last beyond frame 3 and the checks below would fail.
    PressAndRelease("ExitButton");  // ignored
    EXPECT_TRUE(looksPressed());
    world.Step();
    // Frame 3 ends the pressed look, but the quit still waits for the unpressed time, so the
    // player sees the button come back up first.
    EXPECT_FALSE(looksPressed());
    EXPECT_FALSE(Engine::System::QuitRequested());
    world.Step();
    EXPECT_FALSE(Engine::System::QuitRequested());
    world.Step();
    EXPECT_TRUE(Engine::System::QuitRequested());
    // The press counts as running through both looks and ends together with the quit request.
    EXPECT_FALSE(exit.IsPressed());
}

}  // namespace
}  // namespace HubTests
