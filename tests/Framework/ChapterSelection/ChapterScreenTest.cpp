// The chapter widgets, their close-ups, and the chapter screen's play, reset and back, driven
// through the pointer on the hub's test scene with the real story data.

#include "Engine/Audio/AudioSource.h"
#include "Engine/Platform/Files.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Framework/ChapterSelection/ChapterUIBehaviour.h"
#include "Framework/ChapterSelection/ChapterWidgetBehaviour.h"
#include "Framework/ChapterSelection/CloseUpUI.h"
#include "Framework/ChapterSelection/StoryWidgetButtonBehaviour.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorageProvider.h"
#include "GameController/Hints/HintProviders.h"
#include "GameController/HintsProgress/SeenHintProviders.h"
#include "GameController/Inventory/InventoryProviders.h"
#include "GameController/Items/ItemDefinitionProviders.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomScene.h"
#include "GameController/Scenes/BookNavigatorScene.h"
#include "tests/Framework/ChapterSelection/HubTestSupport.h"

#include <algorithm>
#include <filesystem>

namespace HubTests {
namespace {

using UIState = Game::CloseUpUI::CloseUpUIState;

constexpr const char* Home = "Chapter7";
constexpr const char* HomeStory = "HomeStory";

// Prepares the Home story's saved state through the providers, which take chapter and story by
// name, so a story can be moved on before the hub is loaded and without being entered. The read
// helpers look up the hub's objects by path at each call, so they stay right after a reload.
class ChapterScreenTest : public HubTest {
protected:
    // Reaching a checkpoint also reaches those it requires: ClosetOpened alone gives two of the
    // 32, because the newspaper comes before it.
    static void ReachHomeCheckpoint(const std::string& name) {
        const auto* checkpoints = Game::CheckpointServiceProvider::Instance().GetInstance(Home, HomeStory);
        Game::PlayerProgressServiceProvider::Instance()
            .GetInstance(Home, HomeStory)
            ->ReachCheckpoint(checkpoints->Find(name));
    }

    // Writes each of the Home story's four save files.
    static void PlayHomeForAWhile() {
        ReachHomeCheckpoint("ClosetOpened");
        Game::EnvironmentStorageProvider::Instance().GetStorage(Home, HomeStory)->Set("Drawer", "OPENED");
        // The inventory and the seen hints take definitions, not names, so each is first looked up
        // in the story's own service.
        auto* items = Game::ItemDefinitionServiceProvider::Instance().GetService(Home, HomeStory);
        Game::InventoryServiceProvider::Instance().GetInstance(Home, HomeStory)->AddItem(items->Find("ChestKey"));
        auto* hints = Game::HintServiceProvider::Instance().GetInstance(Home, HomeStory);
        Game::SeenHintServiceProvider::Instance()
            .GetInstance(Home, HomeStory)
            ->AddSeenHint(hints->Find("ClosetOpened"));
    }

    // Only the paths are built here; whether the files exist is for the caller to check.
    std::vector<std::filesystem::path> HomeSaveFiles() const {
        const auto folder = world.PersistentPath() / Home / HomeStory;
        return {folder / "player_progress.json", folder / "environment_storage.json", folder / "inventory.json",
                folder / "seen_hints.json"};
    }

    Game::ChapterWidgetBehaviour& Widget(const std::string& chapter) const {
        return Get<Game::ChapterWidgetBehaviour>(chapter);
    }
    std::string ProgressText(const std::string& chapter) const {
        return Get<Engine::Text>(chapter + "/Label/Progress").GetText();
    }
    // The same progress as the text shows, but as a fraction from 0 to 1 that drives the widget's
    // material.
    float ProgressValue(const std::string& chapter) const {
        return Get<Engine::SpriteRenderer>(chapter).GetMaterial().GetFloat("_Value");
    }
    // Counts in the animator's history rather than its present state, so a trigger raised twice,
    // or one already used up, is still seen.
    int Triggers(const std::string& path, const std::string& trigger) const {
        const auto& history = Get<Engine::Animator>(path).TriggerHistory();
        return static_cast<int>(std::count(history.begin(), history.end(), trigger));
    }
    Game::ChapterUIBehaviour& ChapterUI() const { return Get<Game::ChapterUIBehaviour>("ChapterUI"); }
};

TEST_F(ChapterScreenTest, PlayEntersTheStoryAtItsStartingRoomOnce) {
    ReachHomeCheckpoint("ClosetOpened");  // the starting-room table then names the hallway
    LoadHub();
    EXPECT_EQ(ProgressText(Home), "Progress: 6.25%");  // it and the newspaper before it, of 32
    EXPECT_NEAR(ProgressValue(Home), 2.0f / 32.0f, 1e-6);

    ZoomInto(Home);
    ASSERT_EQ(Get<Game::CloseUpUI>("Chapter7/CloseUp").CurrentState(), UIState::DefaultShow);
    TapUi("Chapter7/CloseUp/Play");
    EXPECT_TRUE(Widget(Home).IsPlayingAnim());
    EXPECT_EQ(ChapterUI().StartStoryName(), HomeStory);
    TapUi("Chapter7/CloseUp/Play");          // ignored while the play animation runs
    Widget("Chapter8").PlayButtonClicked();  // refused: a start is under way
    EXPECT_EQ(ChapterUI().StartStoryName(), HomeStory);
    // One trigger each, although Play was tapped twice and a second widget asked to start: neither
    // of the later requests got through.
    EXPECT_EQ(Triggers(Home, "Play"), 1);
    EXPECT_EQ(Triggers("ChapterUI", "NavigateToRoom"), 1);
    EXPECT_EQ(Game::GameController::Instance().CurrentRoomScene(), nullptr);

    // The end of "NavigateToRoom" makes the starting room current.
    ASSERT_TRUE(StepUntil([] { return Game::GameController::Instance().CurrentRoomScene() != nullptr; }));
    const auto room = Game::GameController::Instance().CurrentRoomScene();
    EXPECT_EQ(room->Name(), "Hallway");
    EXPECT_EQ(room->Room()->StoryName, HomeStory);
    EXPECT_FALSE(Widget(Home).IsPlayingAnim());  // "Play" has ended
    EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Error, ""));
}

TEST_F(ChapterScreenTest, AStoryWhoseScenesAreMissingIsNotEntered) {
    // This test's Catacombs room starts in a scene that no scene table names.
    Engine::Resources::SetOverride("Data/Chapter8/CatacombsStory/rooms",
                                   R"({"scenes": [{"name": "Entrance", "sceneName": "CatacombsNotInThisBuild"}]})");
    // Services built before the override could still hold the real rooms, so they are dropped and
    // built anew from the replaced data.
    Game::ProviderRegistry::ResetAll();
    LoadHub();
    ChapterUI().StartStory("Chapter8", "CatacombsStory");
    // An empty name means that no start is under way, which is what lets the Home story be started
    // below.
    EXPECT_TRUE(ChapterUI().StartStoryName().empty());
    EXPECT_EQ(Triggers("ChapterUI", "NavigateToRoom"), 0);
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "has no scene to play; staying in the hub."));
    EXPECT_TRUE(Game::GameController::Instance().DisplayingPictureNavigatorScene());

    ChapterUI().StartStory(Home, HomeStory);  // the hub still answers
    EXPECT_EQ(ChapterUI().StartStoryName(), HomeStory);
}

TEST_F(ChapterScreenTest, ResetAsksThenClearsTheStorysSaveFiles) {
    PlayHomeForAWhile();
    Game::ChapterProgressService::Instance().SolveStory(Home, HomeStory);
    // Without this check the later test for missing files would pass even if they had never been
    // written.
    for (const auto& file : HomeSaveFiles()) ASSERT_TRUE(Engine::Files::Exists(file)) << file;
    LoadHub();
    EXPECT_EQ(ProgressText(Home), "Progress: 6.25%");
    ZoomInto(Home);

    // A change of mind keeps everything.
    TapUi("Chapter7/CloseUp/Reset");
    EXPECT_TRUE(Object("ResetPopUp").ActiveSelf());
    EXPECT_TRUE(ChapterUI().IsDisplayingResetConfirmation());
    world.Step();  // the pop-up's first frame sets its texts
    EXPECT_EQ(Get<Engine::Text>("ResetPopUp/Question").GetText(),
              "Reset this story? All of its progress will be lost.");
    EXPECT_EQ(Get<Engine::Text>("ResetPopUp/Confirm/Caption").GetText(), "Yes, reset");
    TapUi("ResetPopUp/Cancel");
    EXPECT_FALSE(Object("ResetPopUp").ActiveSelf());
    EXPECT_FALSE(ChapterUI().IsDisplayingResetConfirmation());
    for (const auto& file : HomeSaveFiles()) EXPECT_TRUE(Engine::Files::Exists(file)) << file;

    TapUi("Chapter7/CloseUp/Reset");
    ASSERT_TRUE(ChapterUI().IsDisplayingResetConfirmation());
    TapUi("ResetPopUp/Confirm");
    for (const auto& file : HomeSaveFiles()) EXPECT_FALSE(Engine::Files::Exists(file)) << file;
    EXPECT_TRUE(Get<Engine::AudioSource>("ClickSound").IsPlaying());
    EXPECT_FALSE(Object("ResetPopUp").ActiveSelf());
    EXPECT_FALSE(ChapterUI().IsDisplayingResetConfirmation());
    // The widget follows the reset while the hub stays loaded: the text and the material's value
    // fall from 2/32 to 0.
    EXPECT_EQ(ProgressText(Home), "Progress: 0.00%");
    EXPECT_EQ(ProgressValue(Home), 0.0f);
    // The chapter progress is untouched: the story keeps its stamp.
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved(Home, HomeStory));
    EXPECT_TRUE(Object("Chapter7/Stamp").ActiveSelf());
    // Checked here because the next call logs an error of its own.
    EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Error, ""));

    // Nothing to reset now.
    ChapterUI().ResetStory();
    // The confirmed reset used up the story name, so a further ResetStory has no story to work on
    // and logs an error instead.
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Error, Game::ChapterUIBehaviour::ResetWithoutNameError));
}

TEST_F(ChapterScreenTest, BackReturnsToTheBookScene) {
    LoadHub();
    TapUi("BookBack");
    EXPECT_TRUE(Get<Engine::Animator>("ChapterUI").GetBool("playZoomOut"));
    // The tap only starts the zoom-out. The book scene becomes current some frames later, so the
    // test steps until the cast finds that type; for another scene it gives null.
    ASSERT_TRUE(StepUntil([] {
        return std::dynamic_pointer_cast<Game::BookNavigatorScene>(Game::GameController::Instance().CurrentScene()) !=
               nullptr;
    }));
}

TEST_F(ChapterScreenTest, ACloseUpHiddenDuringItsFadeInStillEndsShownThenFadesOut) {
    LoadHub();
    auto& closeUp = Get<Game::CloseUpUI>("Chapter8/CloseUp");
    auto& play = Get<Engine::Button>("Chapter8/CloseUp/Play");
    ASSERT_TRUE(pointer.Tap("Chapter8"));
    // Steps only until the camera has arrived, not until the close-up is shown, so that the
    // fade-in is caught while it still runs.
    ASSERT_TRUE(StepUntil([&] { return Camera().state() == Game::NavigatorState::ZOOMED_IN; }));
    ASSERT_EQ(closeUp.CurrentState(), UIState::DefaultEnabling);
    world.Step();  // the back control appears

    TapUi("ZoomBack/Button");
    // Records each state once, as it changes, starting from the one right after the tap. The limit
    // of 120 frames ends the loop if the close-up never reaches None, and the list then differs
    // from the expected one.
    std::vector<UIState> states = {closeUp.CurrentState()};
    bool usableWhenShown = false;
    for (int frame = 0; frame < 120 && states.back() != UIState::None; ++frame) {
        world.Step();
        if (closeUp.CurrentState() != states.back()) {
            states.push_back(closeUp.CurrentState());
            // Must be read in the very frame that DefaultShow appears, since the close-up goes on
            // to fade out and the button is off at the end.
            if (states.back() == UIState::DefaultShow) usableWhenShown = play.IsInteractable();
        }
    }
    // The hide request does not cut the fade-in short. DefaultDisabling lasts until it ends,
    // DefaultShow follows, and only then does the fade-out lead to None.
    EXPECT_EQ(states, (std::vector<UIState>{UIState::DefaultDisabling, UIState::DefaultShow, UIState::None}));
    EXPECT_TRUE(usableWhenShown);
    EXPECT_FALSE(play.Interactable());
    EXPECT_EQ(Get<Engine::CanvasGroup>("Chapter8/CloseUp").Alpha(), 0.0f);
}

TEST_F(ChapterScreenTest, AChapterNotYetOpenShowsItsLockedCloseUpWithoutAFade) {
    LoadHub();
    auto& closeUp = Get<Game::CloseUpUI>("Chapter9/CloseUp");
    auto& group = Get<Engine::CanvasGroup>("Chapter9/CloseUp");
    ASSERT_FALSE(Widget("Chapter9").IsUnlocked());
    ZoomInto("Chapter9");
    EXPECT_EQ(closeUp.CurrentState(), UIState::NotUnlockedShow);
    EXPECT_FALSE(Engine::Tweens::IsTweening(group));
    // A locked chapter's close-up has its own shown state, yet its group stays at alpha 0 with no
    // tween, so hiding it goes from NotUnlockedShow straight to None.
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(Get<Engine::Button>("Chapter9/CloseUp/Play").Interactable());

    TapUi("ZoomBack/Button");
    EXPECT_EQ(closeUp.CurrentState(), UIState::None);
    EXPECT_FALSE(Engine::Tweens::IsTweening(group));
}

TEST_F(ChapterScreenTest, WidgetsShowTheirStorysStateWhenTheyStartAndWhenItChanges) {
    struct Expected {
        const char* chapter;
        bool stamped;
        bool recentlyUnlocked;
        const char* progress;
    };
    struct Row {
        const char* what;
        bool homeAndCatacombsSolved;
        std::vector<Expected> widgets;
    };
    // Rows run in this order because nothing is cleared between them: the fresh game has to come
    // first. In the second row Chapter8 is stamped at 0.00%, as the stamp follows the solved story
    // while the percentage counts reached checkpoints.
    const Row rows[] = {
        {"fresh game: the first two chapters are always highlighted",
         false,
         {{"Chapter7", false, true, "Progress: 0.00%"},
          {"Chapter8", false, true, "Progress: 0.00%"},
          {"Chapter9", false, false, "Progress: 0.00%"},
          {"Chapter10", false, false, "Progress: 0.00%"}}},
        {"two stories solved: the last open chapter is highlighted",
         true,
         {{"Chapter7", true, false, "Progress: 100.00%"},
          {"Chapter8", true, false, "Progress: 0.00%"},
          {"Chapter9", false, true, "Progress: 0.00%"},
          {"Chapter10", false, false, "Progress: 0.00%"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.homeAndCatacombsSolved) {
            // These three names bring Chapter7 to 100.00% because each also reaches the
            // checkpoints it requires.
            for (const char* name : {"PICKED_UP_CHEST_KEY", "OPENED_CHEST", "HOME_STORY_FINISHED"})
                ReachHomeCheckpoint(name);
            Game::ChapterProgressService::Instance().SolveStory("Chapter8", "CatacombsStory");
        }
        LoadHub();
        world.Step();  // a destroyed cover is gone after the frame
        for (const Expected& widget : row.widgets) {
            SCOPED_TRACE(widget.chapter);
            const std::string chapter = widget.chapter;
            EXPECT_EQ(Object(chapter + "/Stamp").ActiveSelf(), widget.stamped);
            // A stamped chapter has lost its cover and an unstamped one still has it, so one flag
            // answers both checks.
            EXPECT_EQ(world.FindAny(chapter + "/Cover") == nullptr, widget.stamped);
            // Loading the hub makes new animators, so triggers raised in the row before are not
            // counted: Chapter7 has one in the first row and none in the second.
            EXPECT_EQ(Triggers(chapter, "RecentlyUnlocked"), widget.recentlyUnlocked ? 1 : 0);
            EXPECT_EQ(ProgressText(chapter), widget.progress);
        }
    }

    // A story solved while the hub is shown is stamped at once.
    Game::ChapterProgressService::Instance().SolveStory("Chapter9", "DesertStory");
    // The widget reacts without a reload; the frame is needed for the cover's removal.
    world.Step();
    EXPECT_TRUE(Object("Chapter9/Stamp").ActiveSelf());
    EXPECT_EQ(world.FindAny("Chapter9/Cover"), nullptr);
}

TEST_F(ChapterScreenTest, ProgressAtAFractionIsWrittenWithTwoDecimalsAndDrivesTheDissolve) {
    // A story of four checkpoints of the test's own, two of them reached.
    world.SetResource("Data/Chapter9/DesertStory/checkpoints", R"({"checkpoints": [
        {"name": "A", "required": []}, {"name": "B", "required": ["A"]},
        {"name": "C", "required": ["B"]}, {"name": "D", "required": ["C"]}]})");
    // The services are asked for after the resource is set, so they are built on the four
    // checkpoints. Two of four reached gives 2 / 4 = 0.5, written as 50.00%.
    auto* checkpoints = Game::CheckpointServiceProvider::Instance().GetInstance("Chapter9", "DesertStory");
    auto* progress = Game::PlayerProgressServiceProvider::Instance().GetInstance("Chapter9", "DesertStory");
    progress->ReachCheckpoint(checkpoints->Find("A"));
    progress->ReachCheckpoint(checkpoints->Find("B"));
    LoadHub();
    EXPECT_EQ(ProgressText("Chapter9"), "Progress: 50.00%");
    EXPECT_FLOAT_EQ(ProgressValue("Chapter9"), 0.5f);
}

TEST_F(ChapterScreenTest, APressAnimatedSpriteRaisesClickedAtTheEndOfItsPress) {
    LoadHub();
    auto& button = Get<Game::StoryWidgetButtonBehaviour>("StoryButton");
    int clicks = 0;
    // The handler runs when the press animation ends, not at the tap. It also checks that the
    // button names itself as the sender.
    Engine::Subscription subscription = button.Clicked.Subscribe([&](void* sender, const Engine::EventArgs&) {
        EXPECT_EQ(sender, &button);
        ++clicks;
    });

    // Refused while the reset confirmation is shown.
    ChapterUI().ShowResetStoryPopUp(Home, HomeStory);
    // The tap itself finds its target and returns true. That the press was refused shows only in
    // the trigger count.
    ASSERT_TRUE(pointer.Tap("StoryButton"));
    EXPECT_EQ(Triggers("StoryButton", "Press"), 0);
    ChapterUI().HideResetStoryPopUp();

    ASSERT_TRUE(pointer.Tap("StoryButton"));
    EXPECT_TRUE(button.IsPlayingPressedAnim());
    ASSERT_TRUE(pointer.Tap("StoryButton"));  // ignored while the press plays
    EXPECT_EQ(Triggers("StoryButton", "Press"), 1);
    EXPECT_TRUE(Get<Engine::AudioSource>("ClickSound").IsPlaying());  // the press's sound event
    ASSERT_TRUE(StepUntil([&] { return !button.IsPlayingPressedAnim(); }));
    // Two taps but one click: the second fell into the running press and was not kept for later.
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(pointer.Tap("StoryButton"));
    // The count is a total for the test, so 2 means that one more press was taken once the first
    // had ended.
    EXPECT_EQ(Triggers("StoryButton", "Press"), 2);
}

}  // namespace
}  // namespace HubTests
