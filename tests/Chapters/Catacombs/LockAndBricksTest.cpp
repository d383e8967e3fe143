#include "tests/Chapters/Catacombs/CatacombsRoomTest.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Bricks/BrickPuzzleController.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Lockpick/LockpickBehaviour.h"
#include "Framework/Navigation/NavigationGuard.h"

namespace {

class LockpickTest : public CatacombsRoomTest {
protected:
    void SetUp() override { Enter("LockDoor", {{"PICKED_UP_LOCKPICK"}, {}, {"LockPick"}}); }
    Game::LockpickBehaviour& Lock() { return Component<Game::LockpickBehaviour>("PinLock"); }
    // Taps a pin and lets its picking animation (and a reset it leads to) end.
    void Pick(int pin) {
        Tap("PinLock/Pin " + std::to_string(pin));
        StepSeconds(0.5);
        if (Lock().IsAnimPlaying()) StepSeconds(0.7);
    }
};

TEST_F(LockpickTest, ThePinsInOrderOpenTheLockAndLeadIntoTheVault) {
    Tap("PinLock/Pin 3");
    EXPECT_TRUE(Triggered("PinLock", "Pick3"));
    Tap("PinLock/Pin 1");  // while pin 3 is being picked
    Tap("PinLock/Pin 3");
    EXPECT_EQ(Lock().CurrentlyPicked(), std::vector<int>{3});
    StepSeconds(0.5);
    Pick(3);  // already picked
    EXPECT_EQ(Lock().CurrentlyPicked(), std::vector<int>{3});
    Pick(1);
    Pick(4);
    Tap("PinLock/Pin 2");
    ASSERT_TRUE(StepUntil([&] { return Lock().IsSolved(); }));
    // The second before the move is held: the player cannot leave with the lock open and the
    // checkpoint not yet reached.
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    EXPECT_FALSE(Reached("PICKED_LOCK"));
    Tap("PinLock/Pin 1");
    TapUi("Arrows/BottomArrow");
    EXPECT_EQ(CurrentRoomSceneName(), "LockDoor");
    ASSERT_TRUE(StepUntil([] { return Reached("PICKED_LOCK"); }, 1.2));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "CatacombsVault"; }));
    EXPECT_EQ(CurrentRoomSceneName(), "Vault");
    EXPECT_FALSE(Controller().IsAnimationPlaying());
}

TEST_F(LockpickTest, AWrongPinResetsTheLockAndTheOrderStartsAgain) {
    Pick(3);
    Pick(2);
    EXPECT_TRUE(Triggered("PinLock", "Reset"));
    EXPECT_TRUE(Lock().CurrentlyPicked().empty());
    EXPECT_FALSE(Lock().IsAnimPlaying());
    for (int pin : {3, 1, 4, 2}) Pick(pin);
    EXPECT_TRUE(Lock().IsSolved());
    ASSERT_TRUE(StepUntil([] { return CurrentRoomSceneName() == "Vault"; }));
    EXPECT_TRUE(Reached("PICKED_LOCK"));
    ExpectNoWarnings();
}

class BrickWallTest : public CatacombsRoomTest {
protected:
    Game::BrickPuzzleController& Wall() { return Component<Game::BrickPuzzleController>("BrickWall"); }
    bool Extended(const std::string& symbol) { return Wall().Brick(symbol)->IsExtended(); }
    std::vector<std::string> ExtendedBricks() {
        std::vector<std::string> out;
        for (const char* s : {"sun", "moon", "key", "eye", "fish", "crown"}) {
            if (Extended(s)) out.emplace_back(s);
        }
        return out;
    }
    // Taps a brick and waits until the wall takes answers again.
    void Answer(const std::string& symbol) {
        Tap("BrickWall/Brick " + symbol);
        StepSeconds(2.3);
    }
};

TEST_F(BrickWallTest, TheQuestionsAnsweredInTurnReachTheCheckpoint) {
    Enter("Vault", {{"PICKED_LOCK"}});
    // The entry fade took 0.6 s: the first choices stood out after 0.5 s, taps come at 1.7 s.
    EXPECT_EQ(ExtendedBricks(), (std::vector<std::string>{"sun", "moon", "eye"}));
    EXPECT_FALSE(Wall().IsInitialized());
    Tap("BrickWall/Brick moon");
    EXPECT_EQ(Wall().CurrentQuestionIndex(), 0);
    StepSeconds(1.2);
    ASSERT_TRUE(Wall().IsInitialized());
    Answer("key");  // not a choice of this question
    EXPECT_EQ(Wall().CurrentQuestionIndex(), 0);
    Answer("moon");
    EXPECT_EQ(ExtendedBricks(), (std::vector<std::string>{"key", "fish", "crown"}));
    Answer("key");
    EXPECT_EQ(ExtendedBricks(), (std::vector<std::string>{"sun", "eye", "crown"}));
    Answer("eye");
    EXPECT_TRUE(Reached("ANSWERED_BRICKS"));
    EXPECT_TRUE(ExtendedBricks().empty());
    // Once solved the wall takes no answer, not even on a brick of the last question.
    Answer("crown");
    EXPECT_TRUE(ExtendedBricks().empty());
    EXPECT_TRUE(Wall().IsSolved());
    ExpectNoWarnings();
}

TEST_F(BrickWallTest, AWrongAnswerBringsBackTheFirstQuestion) {
    Enter("Vault", {{"PICKED_LOCK"}});
    StepSeconds(1.2);
    Answer("moon");
    Answer("key");
    Tap("BrickWall/Brick sun");
    Tap("BrickWall/Brick eye");  // the answer is being handled
    StepSeconds(0.6);
    EXPECT_TRUE(ExtendedBricks().empty());
    StepSeconds(0.5);
    EXPECT_EQ(ExtendedBricks(), (std::vector<std::string>{"sun", "moon", "eye"}));
    EXPECT_EQ(Wall().CurrentQuestionIndex(), 0);
    EXPECT_FALSE(Reached("ANSWERED_BRICKS"));
}

TEST_F(BrickWallTest, AnsweredBricksStayInTheWall) {
    Enter("Vault", {{"ANSWERED_BRICKS"}});
    StepSeconds(2);
    Answer("moon");
    EXPECT_TRUE(ExtendedBricks().empty());
    EXPECT_EQ(Wall().CurrentQuestionIndex(), -1);
    EXPECT_FALSE(Wall().IsInitialized());
}

}  // namespace
