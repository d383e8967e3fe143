/*
 * Checks room objects that play an animation and record a result: triggers that run once, taps,
 * pick-ups and the final reward, plus eyes that blink on a timer. No real animation runs. Each
 * animator only collects the triggers set on it, and the tests fire the animation's events by hand
 * to stand for its end or a moment within it. Lasting results are read from the story's
 * environment, progress, inventory and chapter progress, and the controller tells whether an
 * animation still holds the input. Building an object again under the same name plays the part of
 * a later visit to the room.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Interaction/BasicPickupBehaviour.h"
#include "Framework/Interaction/GenericBlinkingBehaviour.h"
#include "Framework/Interaction/RunAnimationOnceBehaviour.h"
#include "Framework/Interaction/RunAnimationOnceReachCheckpointBehaviour.h"
#include "Framework/Interaction/StartTriggerAnimationBehaviour.h"
#include "Framework/Interaction/StoryFinalReward.h"
#include "Framework/Interaction/TriggerAnimatorBehaviour.h"
#include "Framework/Interaction/TriggerEnvironmentBehaviour.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Scenes/PictureNavigatorScene.h"
#include "RoomTestSupport.h"

#include <cmath>
#include <vector>

namespace {

using Trace = std::vector<std::string>;

// Enters the Hall before each test, since the progress, inventory and environment used below are
// reached through the controller.
class OneShotBehaviourTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        EnterRoom("Hall");
    }

    // An object with a collider and an animator (without a controller it keeps the triggers set).
    template <typename T>
    T& Animated(const std::string& name) {
        // The animator is added before the behaviour, so it is already on the object when the
        // behaviour arrives.
        auto& object = TappableObject(name);
        object.AddComponent<Engine::Animator>();
        return object.AddComponent<T>();
    }
    static Engine::Animator& AnimatorOf(const Engine::Component& component) {
        return *component.GetComponent<Engine::Animator>();
    }
    static Game::PlayerProgressService& Progress() { return *Controller().PlayerProgressService(); }
    static bool Playing() { return Controller().IsAnimationPlaying(); }
};

TEST_F(OneShotBehaviourTest, AnAnimationRunsOnceUntilTheStoryIsReset) {
    // Builds a new Curtain with an empty trigger history on each call. Whatever keeps a later one
    // from playing therefore comes from the stored environment value and not from the object.
    auto visit = [this](bool buffered) -> Engine::Animator& {
        auto& once = Animated<Game::RunAnimationOnceBehaviour>("Curtain");
        once.isBuffered = buffered;
        once.triggerName = "Open";
        once.envName = "curtain";
        once.envValue = "Opened";
        world.Step();
        return AnimatorOf(once);
    };

    EXPECT_EQ(visit(false).TriggerHistory(), Trace{"Open"});
    EXPECT_EQ(Environment().Get("curtain"), "Opened");
    EXPECT_TRUE(visit(false).TriggerHistory().empty());

    // The story is left for the hub before it is reset and then entered again. The reset clears
    // the stored curtain value, so the animation may run once more.
    EnterHub();
    Controller().ResetStory(Chapter, Story);
    EnterRoom("Hall");
    auto& buffered = visit(true);
    EXPECT_TRUE(buffered.TriggerHistory().empty());
    // A buffered animation does nothing when the object starts. It waits for this call, and only
    // then sets the trigger and stores the value.
    buffered.GetComponent<Game::RunAnimationOnceBehaviour>()->TriggerOnStart();
    EXPECT_EQ(buffered.TriggerHistory(), Trace{"Open"});
    EXPECT_EQ(Environment().Get("curtain"), "Opened");
}

TEST_F(OneShotBehaviourTest, ARunOnceCheckpointAnimationStoresItsValueOnlyAtItsEnd) {
    // Sets up one visit and starts the animation. The step must come before TriggerOnStart() so
    // that the component has started.
    auto make = [this] {
        auto& once = Animated<Game::RunAnimationOnceReachCheckpointBehaviour>("Drawer");
        once.triggerName = "Slide";
        once.checkpointName = "KEY_TAKEN";
        once.envName = "drawer";
        once.envValue = "Done";
        world.Step();
        once.TriggerOnStart();
        return &once;
    };

    // Left before the end: nothing stored, the input is free again, and it plays at the next visit.
    auto* first = make();
    EXPECT_EQ(AnimatorOf(*first).TriggerHistory(), Trace{"Slide"});
    EXPECT_TRUE(Playing());
    // The destruction is carried out by the following step, and the pointer must not be used after
    // it. Leaving halfway has to end the animation's transaction, or the input would stay blocked.
    Engine::Destroy(first->GetGameObject());
    world.Step();
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(Environment().Get("drawer").has_value());

    auto* second = make();
    EXPECT_TRUE(Playing());
    // Stands for the end of the clip. Checkpoint, environment value and release of the input all
    // hang on this event.
    AnimatorOf(*second).FireEvent("AnimationFinished");
    EXPECT_TRUE(Progress().HasReached("KEY_TAKEN"));
    EXPECT_EQ(Environment().Get("drawer"), "Done");
    EXPECT_FALSE(Playing());

    // The transaction was closed by the first end event, so a second one finds nothing to close
    // and is answered with a warning.
    AnimatorOf(*second).FireEvent("AnimationFinished");
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, Game::GameController::UnknownTransactionWarning));

    // The value Done is stored by now, so a third visit sets no trigger and does not take the
    // input at all.
    EXPECT_TRUE(AnimatorOf(*make()).TriggerHistory().empty());
    EXPECT_FALSE(Playing());
}

TEST_F(OneShotBehaviourTest, AStartTriggerPlaysEachTimeItsCopyIsShownAndReachesItsCheckpoint) {
    auto& start = Animated<Game::StartTriggerAnimationBehaviour>("Sink");
    start.checkpointName = "KEY_TAKEN";
    auto& sink = Sound("Sink sound");
    start.sinkSound = sink;
    world.Step();
    start.TriggerOnStart();
    // No trigger name was configured here, so Start is the behaviour's own.
    EXPECT_EQ(AnimatorOf(start).TriggerHistory(), Trace{"Start"});
    EXPECT_TRUE(Playing());

    AnimatorOf(start).FireEvent("PlaySinkSound");
    // Only the sink sound is assigned in this test. After both events it is still playing.
    AnimatorOf(start).FireEvent("PlayDripSound");
    EXPECT_TRUE(IsPlaying(sink));
    AnimatorOf(start).FireEvent("FinishAnimation");
    EXPECT_TRUE(Progress().HasReached("KEY_TAKEN"));
    EXPECT_FALSE(Playing());
}

TEST_F(OneShotBehaviourTest, AnEnvironmentTriggerMovesTheFirstTimeAndIdlesAfterwards) {
    // Each call is another visit with a new Boat, which chooses its trigger by whether the key
    // boat holds a value.
    auto show = [this] {
        auto& trigger = Animated<Game::TriggerEnvironmentBehaviour>("Boat");
        trigger.envKey = "boat";
        world.Step();
        trigger.TriggerOnStart();
        return &trigger;
    };
    auto* first = show();
    EXPECT_EQ(AnimatorOf(*first).TriggerHistory(), Trace{"Move"});
    // Setting the trigger stores nothing. Only the animation's own SaveToEnvironment event writes
    // DONE, so a visit broken off before it would play Move again.
    EXPECT_FALSE(Environment().Get("boat").has_value());
    AnimatorOf(*first).FireEvent("SaveToEnvironment");
    EXPECT_EQ(Environment().Get("boat"), "DONE");
    EXPECT_EQ(AnimatorOf(*show()).TriggerHistory(), Trace{"Idle"});
}

TEST_F(OneShotBehaviourTest, ATapAnimatedObjectPlaysOnceAtATimeAndReportsItsEnd) {
    auto& lamp = Animated<Game::TriggerAnimatorBehaviour>("Lamp");
    lamp.triggerName = "Swing";
    std::vector<Game::TriggerAnimatorBehaviour*> finished;
    auto subscription = lamp.Finished.Subscribe([&](void*, const Game::TriggerAnimatorEventArgs& e) {
        finished.push_back(e.trigger);
    });
    world.Step();

    ASSERT_TRUE(pointer.Tap("Lamp"));
    // This tap falls into the running animation and is dropped, so the history still holds one
    // entry. After the finish event the next tap counts again and makes it two.
    ASSERT_TRUE(pointer.Tap("Lamp"));
    EXPECT_EQ(AnimatorOf(lamp).TriggerHistory(), Trace{"Swing"});
    AnimatorOf(lamp).FireEvent("FinishAnimation");
    EXPECT_EQ(finished, std::vector<Game::TriggerAnimatorBehaviour*>{&lamp});
    ASSERT_TRUE(pointer.Tap("Lamp"));
    EXPECT_EQ(AnimatorOf(lamp).TriggerHistory().size(), 2u);
}

TEST_F(OneShotBehaviourTest, APickUpAddsItsItemAndReachesItsCheckpointAtTheEndOfItsAnimation) {
    auto& pickup = Animated<Game::BasicPickupBehaviour>("Key on the floor");
    pickup.itemName = "Key";
    pickup.checkpointName = "KEY_TAKEN";
    world.Step();

    ASSERT_TRUE(pointer.Tap("Key on the floor"));
    // A second tap during the animation must not set the trigger again. The item is not owned yet
    // either, as it is added only at the finish event.
    ASSERT_TRUE(pointer.Tap("Key on the floor"));
    EXPECT_EQ(AnimatorOf(pickup).TriggerHistory(), Trace{Game::BasicPickupBehaviour::PickUpTrigger});
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(Controller().InventoryService()->HasItem("Key"));

    AnimatorOf(pickup).FireEvent("FinishAnimation");
    EXPECT_TRUE(Controller().InventoryService()->HasItem("Key"));
    EXPECT_NE(SaveFile("inventory.json").find("\"Key\""), std::string::npos);
    EXPECT_TRUE(Progress().HasReached("KEY_TAKEN"));
    EXPECT_FALSE(Playing());
}

// The pick-up vanishes before its finish event, so the input is released but the item is not
// given.
TEST_F(OneShotBehaviourTest, APickUpDestroyedDuringItsAnimationFreesTheInput) {
    auto& pickup = Animated<Game::BasicPickupBehaviour>("Coin");
    pickup.itemName = "Candle";
    pickup.checkpointName = "KEY_TAKEN";
    world.Step();
    ASSERT_TRUE(pointer.Tap("Coin"));
    ASSERT_TRUE(Playing());
    Engine::Destroy(pickup.GetGameObject());
    world.Step();
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(Controller().InventoryService()->HasItem("Candle"));
}

// Both lookups fail with a warning, but the finish event still ends the transaction. Otherwise one
// misspelt name in a scene would leave the player without input.
TEST_F(OneShotBehaviourTest, UnknownNamesNeverBlockThePickUp) {
    auto& pickup = Animated<Game::BasicPickupBehaviour>("Ghost");
    pickup.itemName = "NoSuchItem";
    pickup.checkpointName = "NO_SUCH_CHECKPOINT";
    world.Step();
    ASSERT_TRUE(pointer.Tap("Ghost"));
    AnimatorOf(pickup).FireEvent("FinishAnimation");
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "NoSuchItem"));
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "NO_SUCH_CHECKPOINT"));
    EXPECT_TRUE(Controller().InventoryService()->Owned().Empty());
}

TEST_F(OneShotBehaviourTest, TheFinalRewardTakesTwoTapsThenRecordsTheStoryAndReturnsToTheHub) {
    struct Case {
        const char* name;
        const char* checkpoint;
        bool reachesCheckpoint;
    };
    // STORY_END lists DOOR_OPENED as required, which is not reached here, and still counts as
    // reached. The second row shows that a checkpoint the story lacks does not stop the story from
    // being solved.
    for (const Case& c : {Case{"final checkpoint", "STORY_END", true}, Case{"unknown checkpoint", "NOPE", false}}) {
        SCOPED_TRACE(c.name);
        // Both rows share the saved data. The story is left and reset, and the chapter file
        // cleared, so that the first row's solved mark cannot satisfy the second.
        EnterHub();
        Controller().ResetStory(Chapter, Story);
        Game::ChapterProgressService::Instance().ClearFile();
        EnterRoom("Hall");
        // Taken while the room is shown, because it is read further down, after the last tap has
        // left the story for the hub.
        auto* progress = &Progress();
        auto& reward = Animated<Game::StoryFinalReward>("Reward");
        reward.checkpointName = c.checkpoint;
        reward.chapterName = Chapter;
        reward.storyName = Story;
        reward.triggerName = "Reward";
        world.Step();

        ASSERT_TRUE(pointer.Tap("Reward"));
        EXPECT_TRUE(Controller().IsFinalScenePlaying);
        // The first two taps each set the trigger, but neither leaves the room nor marks the story
        // as solved.
        ASSERT_TRUE(pointer.Tap("Reward"));
        EXPECT_EQ(AnimatorOf(reward).TriggerHistory(), (Trace{"Reward", "Reward"}));
        EXPECT_TRUE(Controller().DisplayingRoomScene());
        EXPECT_FALSE(Game::ChapterProgressService::Instance().IsSolved(Chapter, Story));

        // Only after this event does a tap finish the story: it records the result, clears the
        // final scene flag and goes to the hub.
        AnimatorOf(reward).FireEvent("FinishShowReward");
        ASSERT_TRUE(pointer.Tap("Reward"));
        EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved(Chapter, Story));
        EXPECT_EQ(progress->HasReached("STORY_END"), c.reachesCheckpoint);
        EXPECT_TRUE(Controller().DisplayingPictureNavigatorScene());
        EXPECT_FALSE(Controller().IsFinalScenePlaying);
        EXPECT_TRUE(reward.TransitionedToChapter());

        const auto hub = Controller().CurrentScene();
        // The reward still exists after the change of scene. Another tap must neither change the
        // scene again nor set a third trigger.
        ASSERT_TRUE(pointer.Tap("Reward"));
        EXPECT_EQ(Controller().CurrentScene(), hub);
        EXPECT_EQ(AnimatorOf(reward).TriggerHistory().size(), 2u);
        // Removes the reward so that the next row's tap by name finds only its own.
        Engine::Destroy(reward.GetGameObject());
        world.Step();
    }
}

TEST_F(OneShotBehaviourTest, BlinkingKeepsTheEyesOpenAtLeastTheMinimumAndClosedForTheBlinkTime) {
    auto& face = world.CreateObject("Face");
    auto& open = face.CreateChild("Open").AddComponent<Engine::SpriteRenderer>();
    auto& closed = face.CreateChild("Closed").AddComponent<Engine::SpriteRenderer>();
    // Starts with exactly one of the two sprites enabled, the state the loop checks in each frame.
    closed.SetEnabled(false);
    auto& blinking = face.AddComponent<Game::GenericBlinkingBehaviour>();
    blinking.openEyes = open;
    blinking.closedEyes = closed;
    blinking.minimumWaitTime = 2;
    blinking.averageWaitTime = 3;
    blinking.blinkTime = 0.15f;
    // Changes are only seen once per frame, so a measured span can be off by about one frame of
    // 0.01. The tolerance of 0.011 below allows for that.
    world.SetFrameTime(0.01f);

    std::vector<double> openSpans, closedSpans;
    bool wasOpen = true;
    double since = 0;
    // 120 simulated seconds hold about 23 blinks at a mean of 5 seconds open and 0.15 closed, far
    // more than the five required. The span still running at the end is not recorded.
    while (world.GetWorld().Time() < 120) {
        world.Step();
        const bool isOpen = open.Enabled();
        EXPECT_NE(isOpen, closed.Enabled());
        if (isOpen != wasOpen) {
            (wasOpen ? openSpans : closedSpans).push_back(world.GetWorld().Time() - since);
            since = world.GetWorld().Time();
            wasOpen = isOpen;
        }
    }
    ASSERT_GE(openSpans.size(), 5u);
    double total = 0;
    for (double span : openSpans) {
        EXPECT_GE(span, 2.0 - 0.011);
        total += span;
    }
    // The expected mean is the minimum of 2 plus the average of 3. The waits vary, so the margin
    // is wide.
    EXPECT_NEAR(total / openSpans.size(), 5.0, 2.5);
    for (double span : closedSpans) EXPECT_NEAR(span, 0.15, 0.011);

    // Draws waits directly, to meet rare values that some twenty blinks would hardly show. An
    // infinite wait would keep the eyes open for good.
    for (int i = 0; i < 1000; ++i) {
        const float wait = blinking.WaitTime();
        ASSERT_TRUE(std::isfinite(wait));
        ASSERT_GE(wait, 2.0f);
    }
}

}  // namespace
