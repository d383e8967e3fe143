/*
 * Checks a puzzle of three blocks that turn in quarter steps: the scramble on a first visit, the
 * restoring of stored turns on a later one, and completion once every block is home. BuildPuzzle
 * wires the scene but does not step the world, so a test can still change fields before the
 * components start. Stored values have to be set before the first step too. The key ShuffleKey
 * decides between scrambling and restoring, and each block keeps its count under "chicken_" plus
 * its name.
 */
#include "Engine/Core/Mathf.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Random.h"
#include "Puzzles/RotationBlocks/RotationBlock.h"
#include "Puzzles/RotationBlocks/RotationBlockRoot.h"
#include "Puzzles/RotationBlocks/RotationBlocks.h"
#include "Puzzles/RotationBlocks/RotationBlocksShuffling.h"
#include "Puzzles/RotationBlocks/RotationBlocksTypes.h"
#include "tests/Puzzles/RotationBlocks/PuzzleRoomTestSupport.h"

#include <cmath>
#include <vector>

namespace {

constexpr const char* ShuffleKey = "blocks shuffled";

class RotationBlocksTest : public PuzzleRoomTest {
protected:
    void SetUp() override {
        PuzzleRoomTest::SetUp();
        Game::RegisterRotationBlocksTypes(Engine::TypeRegistry::Instance());
    }

    // "Puzzle" (root) / "Input" (input and shuffler) / blocks "A", "B", "C" at x = -2, 0, 2.
    void BuildPuzzle() {
        auto& rootObject = world.CreateObject("Puzzle");
        root = &rootObject.AddComponent<Game::RotationBlockRoot>();
        auto& input = rootObject.CreateChild("Input");
        shuffling = &input.AddComponent<Game::RotationBlocksShuffling>();
        shuffling->storageKeyShuffling = ShuffleKey;
        root->blocks = input.AddComponent<Game::RotationBlocks>();
        float x = -2;
        for (const char* name : {"A", "B", "C"}) {
            auto& block = TappableChild(input, name, x, 0).AddComponent<Game::RotationBlock>();
            shuffling->blocks.emplace_back(block);
            blocks.push_back(&block);
            x += 2;
        }
        completions = root->Completed.Subscribe([this](void*, const Engine::EventArgs&) { ++completed; });
    }

    static float ShownAngle(const Game::RotationBlock& block) { return block.GetTransform().EulerAngles().z; }
    // Compares by the shortest way round, so 360 equals 0 and 359.8 equals 0.1; half a degree of
    // difference is allowed.
    static bool SameAngle(float a, float b) { return std::fabs(Engine::Mathf::DeltaAngle(a, b)) < 0.5f; }

    Game::RotationBlockRoot* root = nullptr;
    Game::RotationBlocksShuffling* shuffling = nullptr;
    std::vector<Game::RotationBlock*> blocks;
    Engine::Subscription completions;
    int completed = 0;
};

// Looks at the scramble twice: at 0.3 seconds, while it still runs and input is closed, and at
// 0.8, when it has ended. The counts read at the first look are already final, which lets the
// later checks compare stored values and shown angles with them.
TEST_F(RotationBlocksTest, FirstVisitScramblesStoresAndOnlyThenAcceptsTaps) {
    Engine::Random::Seed(7);
    BuildPuzzle();
    world.StepSeconds(0.3);
    EXPECT_FALSE(shuffling->IsClickable());
    std::vector<int> shuffled;
    for (auto* block : blocks) shuffled.push_back(block->noOfClicks);
    // The tap itself succeeds because the collider is hit; it is the count that must not move.
    EXPECT_TRUE(pointer.Tap("A"));
    EXPECT_EQ(blocks[0]->noOfClicks, shuffled[0]) << "taps before the shuffle ends are ignored";
    // The key is stored at the end of the scramble, not at its start.
    EXPECT_FALSE(Environment().Get(ShuffleKey).has_value());

    world.StepSeconds(0.5);
    ASSERT_TRUE(shuffling->IsClickable());
    EXPECT_EQ(Environment().Get(ShuffleKey), "DONE");
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_GE(shuffled[i], 0);
        // Four is a full turn, so a block may be scrambled into a position that looks untouched.
        EXPECT_LE(shuffled[i], 4);
        EXPECT_EQ(Environment().Get(std::string("chicken_") + blocks[i]->GetGameObject().Name()),
                  std::to_string(shuffled[i]));
        EXPECT_TRUE(SameAngle(ShownAngle(*blocks[i]), 90.0f * shuffled[i])) << i;
    }

    EXPECT_TRUE(pointer.Tap("B"));
    // The count goes on past 4 instead of wrapping: a block scrambled to 4 stands at 5 after one
    // tap.
    EXPECT_EQ(blocks[1]->noOfClicks, shuffled[1] + 1);
    EXPECT_EQ(Environment().Get("chicken_B"), std::to_string(shuffled[1] + 1));
}

// Restores 6 turns for A and 4 for C, while B has no stored count and starts at 0. Only A is away
// from home: 6 x 90 = 540 degrees shows as 180, and 4 x 90 = 360 shows as 0. Two taps bring A to
// 8, which is two full turns.
TEST_F(RotationBlocksTest, LaterVisitRestoresStoredTurnsAndTapsHomeComplete) {
    Environment().Set(ShuffleKey, "DONE");
    Environment().Set("chicken_A", "6");
    Environment().Set("chicken_C", "4");
    BuildPuzzle();
    world.StepSeconds(1.0);
    ASSERT_TRUE(shuffling->IsClickable());
    EXPECT_EQ(blocks[0]->noOfClicks, 6);
    EXPECT_EQ(blocks[2]->noOfClicks, 4);
    EXPECT_TRUE(SameAngle(ShownAngle(*blocks[0]), 180));
    EXPECT_TRUE(SameAngle(ShownAngle(*blocks[1]), 0));
    EXPECT_TRUE(SameAngle(ShownAngle(*blocks[2]), 0));
    EXPECT_EQ(completed, 0) << "a visit that begins solved raises nothing";

    EXPECT_TRUE(pointer.Tap("A"));
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(pointer.Tap("A"));
    EXPECT_EQ(blocks[0]->noOfClicks, 8);
    EXPECT_EQ(Environment().Get("chicken_A"), "8");
    EXPECT_EQ(completed, 1);

    // Solved again after four more taps on one block.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(pointer.Tap("B"));
    // The first three taps leave B away from home, so only the fourth adds a completion.
    EXPECT_EQ(completed, 2);
}

// Calls SetNextAngle twice with one frame between. The second call ends the running turn at its
// target of 90 and starts the next from there to 180, so a quick second tap loses no quarter turn.
TEST_F(RotationBlocksTest, ATapDuringTheAnimationJumpsToItsEnd) {
    Environment().Set(ShuffleKey, "DONE");
    BuildPuzzle();
    world.StepSeconds(0.2);
    auto& block = *blocks[0];
    block.SetNextAngle();
    world.Step();
    EXPECT_GT(ShownAngle(block), 0.5f);
    EXPECT_LT(ShownAngle(block), 89.5f);
    block.SetNextAngle();
    EXPECT_FLOAT_EQ(block.currentAngle.z, 90);
    EXPECT_FLOAT_EQ(block.targetAngle.z, 180);
    world.StepSeconds(1.0);
    EXPECT_TRUE(SameAngle(ShownAngle(block), 180));
}

TEST_F(RotationBlocksTest, BadStoredCountsAndAnglesAreLoggedNotFatal) {
    Environment().Set(ShuffleKey, "DONE");
    Environment().Set("chicken_A", "lots");
    BuildPuzzle();
    // Set before the first step, so the block starts with an angle that can never add up to a full
    // turn.
    blocks[1]->rotationAngle = 0;
    world.StepSeconds(0.5);
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "\"lots\" of \"chicken_A\""));
    EXPECT_EQ(blocks[0]->noOfClicks, 0);
    ASSERT_TRUE(shuffling->IsClickable());
    EXPECT_TRUE(pointer.Tap("B"));
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "no step of a full turn"));
    // A falls back to 0 for its unreadable count and C has none stored, so both are home and the
    // tap on B finds nothing left to turn.
    EXPECT_EQ(completed, 1) << "a block that cannot turn counts as home";
}

}  // namespace
