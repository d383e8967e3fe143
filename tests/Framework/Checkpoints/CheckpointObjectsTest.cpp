/*
 * Tests three kinds of scene object that follow story progress: one that switches its own object
 * on, one that shows a copy while one of several checkpoints is solvable, and one that shows a
 * copy during a given character stage. Each test sets the fields right after adding the component
 * and lets the first world.Step() apply them. After that, the first kind reacts within Reach
 * itself, whereas the children of the other two are checked after a further step.
 */
#include "tests/Framework/Checkpoints/CheckpointTestSupport.h"

#include "Engine/Core/Quaternion.h"
#include "Framework/Checkpoints/CharacterStageConditionalBehaviour.h"
#include "Framework/Checkpoints/CheckpointEnabler.h"
#include "Framework/Checkpoints/MultipleSolvableCheckpoint.h"
#include "GameController/CharacterProgress/CharacterProgressService.h"

#include <vector>

namespace {

using Strings = std::vector<std::string>;
using CheckpointObjectsTest = CheckpointObjectTest;

TEST_F(CheckpointObjectsTest, CheckpointEnablerShowsItsObjectOnlyOnceTheCheckpointIsReached) {
    Engine::GameObject& reward = world.CreateObject("Reward");
    reward.AddComponent<Game::CheckpointEnabler>().checkpointName = "KEY_FOUND";
    world.Step();
    EXPECT_FALSE(reward.ActiveSelf());

    Reach("KEY_FOUND");
    // No step lies between reaching and checking, so the component must hear of the checkpoint
    // while its own object is inactive.
    EXPECT_TRUE(reward.ActiveSelf());
}

TEST_F(CheckpointObjectsTest, CheckpointEnablerOfAnUnknownCheckpointWarnsAndStaysHidden) {
    Engine::GameObject& reward = world.CreateObject("Reward");
    reward.AddComponent<Game::CheckpointEnabler>().checkpointName = "NO_SUCH_CHECKPOINT";
    world.Step();
    // Progress on some other checkpoint must not reveal an object whose own name matches none.
    Reach("KEY_FOUND");

    EXPECT_TRUE(Warned("the story has no checkpoint \"NO_SUCH_CHECKPOINT\""));
    EXPECT_FALSE(reward.ActiveSelf());
}

TEST_F(CheckpointObjectsTest, MultipleSolvableCheckpointShowsItsCopyWhileAnyCheckpointIsSolvable) {
    Engine::GameObject& object = world.CreateObject("Sparkle");
    object.GetTransform().SetPosition({1, 2, 0});
    object.GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, 45));
    auto& sparkle = object.AddComponent<Game::MultipleSolvableCheckpoint>();
    // The unknown name sits in the middle on purpose: it must be warned about and passed over, so
    // that DOOR_OPENED after it still counts.
    sparkle.checkpointNames = {"GEM_SET", "NO_SUCH_CHECKPOINT", "DOOR_OPENED"};
    sparkle.solvable = ProbeTemplate("Glint");
    world.Step();
    EXPECT_TRUE(Warned("the story has no checkpoint \"NO_SUCH_CHECKPOINT\""));
    EXPECT_EQ(ChildNames(object), Strings{});

    Reach("KEY_FOUND");  // DOOR_OPENED becomes solvable
    world.Step();
    ASSERT_EQ(ChildNames(object), Strings{"Glint"});
    const Engine::Transform& glint = object.GetTransform().GetChild(0);
    EXPECT_EQ(glint.Position(), Engine::Vector3(1, 2, 0));
    // The copy takes the object's position but not its 45 degree turn.
    EXPECT_EQ(glint.Rotation(), Engine::Quaternion::Identity());

    Reach("DOOR_OPENED");  // GEM_SET takes over: the copy stays
    world.Step();
    EXPECT_EQ(&object.GetTransform().GetChild(0), &glint);

    // With both known checkpoints reached, none in the list is solvable any longer, so the copy
    // goes.
    Reach("GEM_SET");
    world.Step();
    EXPECT_EQ(ChildNames(object), Strings{});
}

TEST_F(CheckpointObjectsTest, CharacterStageObjectsFollowTheCurrentStage) {
    Engine::GameObject& sleeping = world.CreateObject("SleepingSpot");
    auto& sleepingStage = sleeping.AddComponent<Game::CharacterStageConditionalBehaviour>();
    sleepingStage.stageKey = "CAT_SLEEPING";
    sleepingStage.reached = ProbeTemplate("SleepingCat");
    sleeping.CreateChild("Placeholder");
    Engine::GameObject& awake = world.CreateObject("AwakeSpot");
    auto& awakeStage = awake.AddComponent<Game::CharacterStageConditionalBehaviour>();
    awakeStage.stageKey = "CAT_AWAKE";
    awakeStage.reached = ProbeTemplate("AwakeCat");
    world.Step();

    // The first stage begins when asked about; authored children are cleared at the start.
    EXPECT_EQ(ChildNames(sleeping), Strings{"SleepingCat"});
    EXPECT_EQ(ChildNames(awake), Strings{});

    Reach("KEY_FOUND");
    Reach("DOOR_OPENED");
    Controller().CharacterProgressService()->ReachStage("CAT_AWAKE");
    world.Step();

    // The event names the awake spot's own stage, so only the sleeping spot refreshes.
    EXPECT_EQ(ChildNames(sleeping), Strings{});
    EXPECT_EQ(ChildNames(awake), Strings{});

    // An object created after the change reads the current stage when it starts and shows its
    // copy, whereas the awake spot that was present during the change stays empty.
    Engine::GameObject& later = world.CreateObject("AwakeSpotNextVisit");
    auto& laterStage = later.AddComponent<Game::CharacterStageConditionalBehaviour>();
    laterStage.stageKey = "CAT_AWAKE";
    laterStage.reached = ProbeTemplate("AwakeCat");
    world.Step();
    EXPECT_EQ(ChildNames(later), Strings{"AwakeCat"});
}

}  // namespace
