/*
 * Checks how story texts are typed onto one shared panel, what happens when it is busy, missing or
 * without a story, and how signs, picture labels and pop-ups react to language changes, taps or
 * animation events. A story text is created with a key, given a step, and started by DisplayText
 * or a tap. The waiting times in the tests follow from the typing speed: a text of n letters keeps
 * the panel for about n * 0.03 + 1.5 seconds.
 */
#include "Engine/Animation/Animator.h"
#include "Framework/Hud/StoryTexts/PopUpStory.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Hud/StoryTexts/StoryPanel.h"
#include "Framework/Hud/StoryTexts/StoryTextBehaviour.h"
#include "Framework/Hud/StoryTexts/WorldTextBehaviour.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"
#include "tests/Framework/Interaction/RoomTestSupport.h"

#include <vector>

namespace {

using Game::StaticStoryText;
using Game::StoryPanel;

class StoryTextTest : public RoomTest {
protected:
    // Adds a text that shows nothing until DisplayText is called. The callers step the world once
    // in between, which lets the component start.
    StaticStoryText& Remark(const std::string& name, const std::string& key) {
        auto& text = world.CreateObject(name).AddComponent<StaticStoryText>();
        text.key = key;
        return text;
    }
};

TEST(StoryLetters, TypingStepsByLetterNeverInsideOne) {
    struct Case {
        std::string text;
        std::vector<std::string> letters;
    };
    // A letter is a whole UTF-8 sequence: "Grüße" is 7 bytes but 5 letters, since ü and ß take two
    // bytes each. The broken literal is written in two pieces because b is a hex digit and would
    // otherwise become part of the escape before it.
    const Case cases[] = {
        {"", {}},
        {"Grüße", {"G", "r", "ü", "ß", "e"}},
        {"Încuiat ță", {"Î", "n", "c", "u", "i", "a", "t", " ", "ț", "ă"}},
        {"clé€\xF0\x9F\x94\x91", {"c", "l", "é", "€", "\xF0\x9F\x94\x91"}},
        // A broken sequence: each stray byte is a letter of its own.
        {"a\xC3" "b\x80", {"a", "\xC3", "b", "\x80"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Game::SplitLetters(c.text), c.letters);
    }
}

TEST_F(StoryTextTest, AGermanTextIsTypedLetterByLetterThenTheFullTextStays) {
    Game::PlayerPrefsService::Instance().SetLanguage("german");
    EnterRoom("Hall");
    auto& field = StoryPanel();
    auto& remark = Remark("Note", "NOTE");
    // Frames of 5 ms are much finer than the 30 ms per letter, so no intermediate text is skipped
    // and times are accurate to about a frame.
    world.SetFrameTime(0.005f);
    world.Step();

    remark.DisplayText();
    const double start = world.GetWorld().Time();
    EXPECT_TRUE(PanelObject().ActiveSelf());
    // DisplayText shows the first letter at once, so the record starts with "G" at time 0.
    std::vector<std::string> shown{field.GetText()};
    std::vector<double> at{0};
    // The 3 second limit ends the loop if the panel never hides.
    while (PanelObject().ActiveSelf() && world.GetWorld().Time() - start < 3) {
        world.Step();
        if (field.GetText() != shown.back()) {
            shown.push_back(field.GetText());
            at.push_back(world.GetWorld().Time() - start);
        }
    }
    const double hidden = world.GetWorld().Time() - start;

    EXPECT_EQ(shown, (std::vector<std::string>{"G", "Gr", "Grü", "Grüß", "Grüße"}));
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.03, 0.0051) << i;
    // Five letters give 0.15 + 1.5 = 1.65 seconds; the tolerance is about two frames.
    EXPECT_NEAR(hidden, 5 * 0.03 + 1.5, 0.011);
    EXPECT_FALSE(remark.IsDisplaying());
}

TEST_F(StoryTextTest, OnlyOneTextIsOnThePanelAndRefusedRequestsAreDropped) {
    EnterRoom("Hall");
    auto& field = StoryPanel();
    auto& note = Remark("Note", "NOTE");
    auto& door = Remark("Door", "DOOR");
    world.Step();

    note.DisplayText();
    door.DisplayText();
    note.DisplayText();
    EXPECT_FALSE(door.IsDisplaying());
    world.StepSeconds(0.5);
    EXPECT_EQ(field.GetText(), "Hello");

    // This brings the total to 2 seconds, past the 1.65 that "Hello" needs. Had DOOR been queued
    // instead of dropped, it would still be on the panel now.
    world.StepSeconds(1.5);
    EXPECT_FALSE(PanelObject().ActiveSelf());
    door.DisplayText();
    EXPECT_TRUE(door.IsDisplaying());
}

TEST_F(StoryTextTest, AMissingKeyShowsAnEmptyPanelAndNoPanelOrNoStoryShowsNothing) {
    EnterRoom("Hall");
    auto& field = StoryPanel();
    auto& unknown = Remark("Unknown", "NO_SUCH_KEY");
    world.Step();
    unknown.DisplayText();
    EXPECT_TRUE(PanelObject().ActiveSelf());
    EXPECT_EQ(field.GetText(), "");
    // With no letters to type just the 1.5 second wait remains, so 1.52 is enough.
    world.StepSeconds(1.52);
    EXPECT_FALSE(PanelObject().ActiveSelf());

    // In the hub there are no story texts.
    EnterHub();
    auto& outside = Remark("Outside", "NOTE");
    world.Step();
    outside.DisplayText();
    EXPECT_FALSE(PanelObject().ActiveSelf());
    EXPECT_FALSE(outside.IsDisplaying());
}

TEST_F(StoryTextTest, WithoutAPanelEachTextWarnsOnceAndDoesNothing) {
    EnterRoom("Hall");
    // StoryPanel() isn't called in this test, so the room has no panel to find.
    auto& note = Remark("Note", "NOTE");
    world.Step();
    note.DisplayText();
    EXPECT_FALSE(note.IsDisplaying());
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning), 1u);
    // Before :: the compiler looks up only types and namespaces, so this names the class
    // Game::StoryPanel and not the fixture's StoryPanel().
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, StoryPanel::MissingWarning));
}

TEST_F(StoryTextTest, ADestroyedTextHidesThePanelOnlyWhenItIsTheOneDisplaying) {
    EnterRoom("Hall");
    StoryPanel();
    auto& note = Remark("Note", "NOTE");
    auto& idle = Remark("Idle", "DOOR");
    world.Step();
    note.DisplayText();
    world.Step();

    Engine::Destroy(idle.GetGameObject());
    world.Step();
    EXPECT_TRUE(PanelObject().ActiveSelf());

    // Only a few frames have passed since the text began, so the panel hides because of the
    // removal and not because its time ran out.
    Engine::Destroy(note.GetGameObject());
    world.Step();
    EXPECT_FALSE(PanelObject().ActiveSelf());
}

TEST_F(StoryTextTest, ATappedStoryTextPlaysItsSoundAndTypesUnlessThePanelIsBusy) {
    EnterRoom("Hall");
    auto& field = StoryPanel();
    auto& object = TappableObject("Painting");
    auto& tapped = object.AddComponent<Game::StoryTextBehaviour>();
    tapped.key = "DOOR";
    auto& sound = Sound("Rustle");
    tapped.soundManager = sound;
    auto& busy = Remark("Note", "NOTE");
    world.Step();

    busy.DisplayText();
    // The sound plays even though the busy panel refuses the text.
    ASSERT_TRUE(pointer.Tap("Painting"));
    EXPECT_TRUE(IsPlaying(sound));
    EXPECT_FALSE(tapped.IsDisplaying());
    world.StepSeconds(2);

    // Stopped so that the next check proves a new play and not the first one still running.
    sound.audioSource()->Stop();
    ASSERT_TRUE(pointer.Tap("Painting"));
    EXPECT_TRUE(IsPlaying(sound));
    EXPECT_TRUE(tapped.IsDisplaying());
    // The collider is off while the text is displayed and on again once the panel hides.
    EXPECT_FALSE(object.GetComponent<Engine::BoxCollider2D>()->Enabled());
    // "Locked" takes 6 * 0.03 = 0.18 seconds to type and 1.68 in all; the two waits reach 0.3 and
    // 1.9.
    world.StepSeconds(0.3);
    EXPECT_EQ(field.GetText(), "Locked");
    world.StepSeconds(1.6);
    EXPECT_FALSE(PanelObject().ActiveSelf());
    EXPECT_TRUE(object.GetComponent<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(StoryTextTest, WorldTextsFollowTheLanguageAndPictureTextsUseTheHomeStory) {
    EnterRoom("Hall");
    auto& worldText = world.CreateObject("Sign");
    auto& signField = worldText.AddComponent<Engine::Text>();
    worldText.AddComponent<Game::WorldTextBehaviour>().stringKey = "DOOR";
    world.Step();
    EXPECT_EQ(signField.GetText(), "Locked");
    // No step follows the switch, so the sign has to change its text within SetLanguage.
    Game::PlayerPrefsService::Instance().SetLanguage("french");
    EXPECT_EQ(signField.GetText(), "Fermé");

    // Story texts show nothing in the hub, yet the picture label still finds NOTE, because it
    // reads the Home story.
    EnterHub();
    auto& label = world.CreateObject("Label");
    auto& labelField = label.AddComponent<Engine::Text>();
    auto& picture = label.AddComponent<Game::TextPictureBehaviour>();
    picture.stringKey = "NOTE";
    world.Step();
    EXPECT_EQ(labelField.GetText(), "Salut");
    Game::PlayerPrefsService::Instance().SetLanguage("romanian");
    EXPECT_EQ(labelField.GetText(), "Bună");

    // The next language switch must reach the sign after the label is gone. labelField refers to a
    // destroyed component from here on and isn't read again.
    Engine::Destroy(label);
    world.Step();
    Game::PlayerPrefsService::Instance().SetLanguage("german");
    EXPECT_EQ(signField.GetText(), "Zu");
}

TEST_F(StoryTextTest, APopUpShowsOnceUntilItsAnimationFinishes) {
    EnterRoom("Hall");
    auto& object = TappableObject("Letter");
    auto& animator = object.AddComponent<Engine::Animator>();
    auto& popUp = object.AddComponent<Game::PopUpStory>();
    auto& sound = Sound("Paper");
    popUp.soundManager = sound;
    world.Step();

    // Three taps and a direct call set the Show trigger once, as the pop-up counts as shown until
    // the Finish event.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(pointer.Tap("Letter"));
    popUp.ShowStoryImage();
    EXPECT_EQ(animator.TriggerHistory(), std::vector<std::string>{"Show"});

    // The test raises the animation's events itself: PlaySound starts the sound, and Finish makes
    // the pop-up ready for another tap.
    animator.FireEvent("PlaySound");
    EXPECT_TRUE(IsPlaying(sound));
    animator.FireEvent("Finish");
    EXPECT_FALSE(popUp.IsShown());
    ASSERT_TRUE(pointer.Tap("Letter"));
    EXPECT_EQ(animator.TriggerHistory().size(), 2u);
}

}  // namespace
