/*
 * Tests the hint button and its pop-up from choosing a hint to closing it. The button offers a
 * hint from the hint service, subject to a cooldown for hints not seen yet; a click shows it here
 * or first moves to the scene it belongs to. The hint service's "to be displayed" entry links
 * button, container and pop-up: it is set when a hint is shown and cleared when the closing
 * animation ends. Two clocks are in play, SetTime for the cooldown and StepSeconds for polling and
 * animations.
 */
#include "tests/Framework/Hud/HudTestSupport.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Framework/Hud/Hints/HintBehaviour.h"
#include "Framework/Hud/Hints/HintButtonBehaviour.h"
#include "Framework/Hud/Hints/HintContainerBehaviour.h"
#include "Framework/Navigation/NavigationGuard.h"
#include "GameController/Hints/HintService.h"
#include "GameController/HintsProgress/SeenHintService.h"

#include <set>
#include <vector>

namespace {

class HintTest : public HudTest {
protected:
    Engine::Button& HintButton() const { return Get<Engine::Button>("HintButton"); }
    bool Interactable() const { return HintButton().Interactable(); }
    std::string Countdown() const { return TextOf("HintButton/Countdown"); }
    // Gives a null hint a text of its own, so that a failed comparison prints something readable.
    static std::string ToBeDisplayed() {
        const Game::Hint* hint = Controller().HintService()->ToBeDisplayed();
        return hint ? hint->ID() : "<none>";
    }
    static size_t SeenCount() { return Controller().SeenHintService()->Seen().Size(); }
    // Returns null while no pop-up is open, which the tests use to check for its absence;
    // PopUpBehaviour is for when one is known to exist.
    Engine::GameObject* PopUp() const { return world.FindAny("Hud/HintContainer/HintPopUp"); }
    Game::HintBehaviour& PopUpBehaviour() const { return Get<Game::HintBehaviour>("Hud/HintContainer/HintPopUp"); }
};

TEST_F(HintTest, ButtonOffersTheHintOfASolvableCheckpointThatStillOpensSomethingOrThatNothingRequires) {
    struct Case {
        std::vector<std::string> reached;
        std::string offered;  // "" for no hint
    };
    // LAMP_LIT qualifies by the second rule, that no checkpoint requires it, so it stays on offer
    // until it is itself reached.
    const std::vector<Case> cases = {
        {{}, "KEY_FOUND"},                                       // this scene's hint comes first
        {{"KEY_FOUND"}, "DOOR_OPENED"},                          // then the hints file's order
        {{"KEY_FOUND", "DOOR_OPENED"}, "LAMP_LIT"},              // GEM_SET has no hint
        {{"DOOR_OPENED"}, "LAMP_LIT"},                           // KEY_FOUND opens nothing any more
        {{"KEY_FOUND", "DOOR_OPENED", "LAMP_LIT"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        // The tap at the end of a row shows a hint, which then counts as seen and starts the
        // cooldown; without a fresh start the next row's button would be held back.
        StartAfresh();
        EnterScene("TestHudHall");
        for (const std::string& checkpoint : c.reached) Reach(checkpoint);
        world.Step();

        EXPECT_EQ(Interactable(), !c.offered.empty());
        EXPECT_EQ(Countdown(), "");
        // Tapped in the last row too, where the disabled button must leave nothing to display.
        TapUi("HintButton");
        EXPECT_EQ(ToBeDisplayed(), c.offered.empty() ? "<none>" : c.offered);
    }
}

TEST_F(HintTest, CooldownHoldsBackOnlyHintsNotSeenYetAndCountsDownWithTheClock) {
    EnterScene("TestHudHall");
    EXPECT_EQ(TextOf("HintButton/Caption"), "Hint");

    Get<Game::HintContainerBehaviour>("Hud/HintContainer").ShowHint();
    // The first sight restarts the cooldown; the button follows at once, not at the next poll.
    EXPECT_EQ(ToBeDisplayed(), "KEY_FOUND");
    // The button is off because the hint is on display, not because it is waiting, hence the empty
    // countdown.
    EXPECT_FALSE(Interactable());
    EXPECT_EQ(Countdown(), "");
    Controller().HintService()->SetToBeDisplayed(nullptr);
    EXPECT_TRUE(Interactable()) << "the hint already seen is offered again at once";
    EXPECT_EQ(Countdown(), "");

    Reach("KEY_FOUND");  // DOOR_OPENED's hint, not seen yet, is offered now
    EXPECT_FALSE(Interactable());
    EXPECT_EQ(Countdown(), "99");

    SetTime(40);
    // SetTime moves the cooldown's clock, but the button notices at its next poll, so just over a
    // second is stepped. That stepped time does not count towards the cooldown: 99 less 40 leaves
    // 59.
    world.StepSeconds(1.05);  // the once-a-second poll
    EXPECT_FALSE(Interactable());
    EXPECT_EQ(Countdown(), "59");

    SetTime(99);
    world.StepSeconds(1.0);
    // At 99 the remaining time has reached zero, and the hint is free in the same poll that clears
    // the countdown.
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(Countdown(), "");
}

TEST_F(HintTest, ClickIsRefusedWhileAnAnimationPlaysOrOutsideThePlay) {
    EnterScene("TestHudHall");
    const auto transaction = Controller().StartAnimationTransaction();
    TapUi("HintButton");
    EXPECT_TRUE(Warned(Game::NavigationGuard::AnimationPlayingWarning));
    EXPECT_EQ(ToBeDisplayed(), "<none>");
    // The refusal must come before anything is recorded, or a rejected click would use up the
    // cooldown.
    EXPECT_EQ(SeenCount(), 0u);
    EXPECT_EQ(PopUp(), nullptr);

    // The transaction has to end first, so that the second refusal can come just from the final
    // scene.
    Controller().FinishAnimationTransaction(transaction);
    Controller().IsFinalScenePlaying = true;
    Get<Game::HintButtonBehaviour>("HintButton").Click();
    EXPECT_TRUE(Warned(Game::NavigationGuard::FinalScenePlayingWarning));
    EXPECT_EQ(ToBeDisplayed(), "<none>");
}

TEST_F(HintTest, HintOfThisScenePopsUpAtOnceAndClosesOnlyAfterItsIntro) {
    EnterScene("TestHudHall");
    TapUi("HintButton");

    ASSERT_NE(PopUp(), nullptr);
    // The hint belongs to the scene already shown, so no scene change may be requested.
    EXPECT_EQ(world.GetWorld().PendingSceneName(), "");
    EXPECT_EQ(TextOf("Hud/HintContainer/HintPopUp/Panel/Text"), "Look under the mat.");
    // Its picture is not among the assets: the text is shown without the picture frame.
    EXPECT_FALSE(Object("Hud/HintContainer/HintPopUp/Panel/PictureFrame").ActiveSelf());
    EXPECT_FALSE(Interactable());

    TapUi("Hud/HintContainer/HintPopUp/Panel/CloseButton");  // during the opening animation
    // A close tap during the intro must be dropped, not remembered: the trigger stays unset.
    EXPECT_FALSE(Get<Engine::Animator>("Hud/HintContainer/HintPopUp").WasTriggerSet(Game::HintBehaviour::CloseTrigger));

    // Half a second is enough for the opening animation to end, and the same again below for the
    // closing one.
    world.StepSeconds(0.5);
    EXPECT_TRUE(PopUpBehaviour().IntroFinished());
    TapUi("Hud/HintContainer/HintPopUp/Panel/CloseButton");
    EXPECT_NE(PopUp(), nullptr);
    EXPECT_EQ(ToBeDisplayed(), "KEY_FOUND") << "only the closing animation's end clears the hint";

    world.StepSeconds(0.5);
    EXPECT_EQ(PopUp(), nullptr);
    EXPECT_EQ(ToBeDisplayed(), "<none>");
    EXPECT_FALSE(Get<Game::HintContainerBehaviour>("Hud/HintContainer").Displaying());
    EXPECT_TRUE(Interactable());
}

TEST_F(HintTest, HintOfAnotherSceneMovesThereAndPopsUpWhenThatSceneStarts) {
    EnterScene("TestHudHall");
    Reach("KEY_FOUND");
    SetTime(200);
    world.StepSeconds(1.0);
    TapUi("HintButton");

    // The game's current scene changes with the tap, while the engine loads the new scene during
    // the following steps, so the pop-up cannot be there yet.
    EXPECT_EQ(CurrentRoomSceneName(), "Study");
    EXPECT_EQ(PopUp(), nullptr);
    world.Step(2);
    EXPECT_EQ(world.GetWorld().ActiveSceneName(), "TestHudStudy");
    ASSERT_NE(PopUp(), nullptr);
    EXPECT_EQ(TextOf("Hud/HintContainer/HintPopUp/Panel/Text"), "The door opens.");
    EXPECT_FALSE(Object("Hud/HintContainer/HintPopUp/Panel/PictureFrame").ActiveSelf());
}

TEST_F(HintTest, HintWhoseSceneCannotBeLoadedIsNotRecordedSoNoCooldownIsSpent) {
    // The hint names a scene that cannot be loaded. As the move fails before the hint is marked as
    // seen, the player loses nothing and the button stays usable.
    SetStoryFile("hints", R"({"hints": [
        {"checkpoint": "KEY_FOUND", "key": "HINT_KEY", "sceneName": "Attic"}]})");
    EnterScene("TestHudHall");
    TapUi("HintButton");

    EXPECT_TRUE(Warned("cannot be loaded"));
    EXPECT_EQ(SeenCount(), 0u);
    EXPECT_FALSE(Controller().SeenHintService()->OnCooldown());
    EXPECT_EQ(ToBeDisplayed(), "<none>");
    EXPECT_EQ(CurrentRoomSceneName(), "Hall");
    EXPECT_TRUE(Interactable());
}

TEST_F(HintTest, PopUpShowsAPictureInItsFrameAndCaptionFollowsTheLanguage) {
    EnterScene("TestHudHall");
    TapUi("HintButton");
    auto picture = std::make_shared<Engine::Sprite>("Tests/picture", Engine::Vector2{64, 64});
    // The frame is hidden first, so that finding it active afterwards proves SetText switched it
    // on for the picture.
    Object("Hud/HintContainer/HintPopUp/Panel/PictureFrame").SetActive(false);
    PopUpBehaviour().SetText("Shown", picture);
    EXPECT_TRUE(Object("Hud/HintContainer/HintPopUp/Panel/PictureFrame").ActiveSelf());
    EXPECT_EQ(Get<Engine::Image>("Hud/HintContainer/HintPopUp/Panel/PictureFrame/Picture").GetSprite(), picture);

    Game::PlayerPrefsService::Instance().SetLanguage("german");
    // No step comes before this check: the caption must change as soon as the language does.
    EXPECT_EQ(TextOf("HintButton/Caption"), "Hinweis");
}

}  // namespace
