/*
 * Tests rings that turn a quarter at each tap and count as solved when their taps, modulo four,
 * match one of the accepted numbers. BuildLocker hangs tappable rings under a locker, which raises
 * Completed when a tap leaves all of them solved. Single rings are also tried without any locker,
 * both free from the start and cut loose from one that is then destroyed.
 */
#include "Engine/Core/Mathf.h"
#include "Puzzles/RotationBlocks/RotationalLockerBlock.h"
#include "Puzzles/RotationBlocks/RotationalLockerRoot.h"
#include "Puzzles/RotationBlocks/RotationBlocksTypes.h"
#include "tests/Puzzles/RotationBlocks/PuzzleRoomTestSupport.h"

#include <cmath>
#include <vector>

namespace {

class RotationalLockerTest : public PuzzleRoomTest {
protected:
    void SetUp() override {
        PuzzleRoomTest::SetUp();
        Game::RegisterRotationBlocksTypes(Engine::TypeRegistry::Instance());
    }

    // "Locker" / "Rings" / one ring per entry at x = 0, 2, 4 ...
    void BuildLocker(const std::vector<std::vector<int>>& needed) {
        auto& lockerObject = world.CreateObject("Locker");
        locker = &lockerObject.AddComponent<Game::RotationalLockerRoot>();
        auto& rings = lockerObject.CreateChild("Rings");
        // The locker is given the parent object rather than the rings themselves, so the rings are
        // its children.
        locker->blocks = rings;
        for (size_t i = 0; i < needed.size(); ++i) {
            auto& ring = TappableChild(rings, "Ring" + std::to_string(i), 2.0f * i, 0)
                             .AddComponent<Game::RotationalLockerBlock>();
            ring.rotationsNeeded = needed[i];
        }
        completions = locker->Completed.Subscribe([this](void*, const Engine::EventArgs&) { ++completed; });
        // The step comes after rotationsNeeded is filled and the listener attached, so the locker
        // starts with complete rings.
        world.Step();
    }

    void TapRing(int index, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(pointer.Tap("Ring" + std::to_string(index)));
    }

    Game::RotationalLockerRoot* locker = nullptr;
    Engine::Subscription completions;
    int completed = 0;
};

// Negative numbers count backwards: -1 is the same position as 3, so 3 and 7 taps solve it and 1
// does not. Several accepted numbers are alternatives, and an empty list is never solved, not even
// with no taps or after a full turn.
TEST_F(RotationalLockerTest, RingMatchesAcceptedCountsModuloFour) {
    struct Case {
        std::vector<int> needed;
        int taps;
        bool solved;
    };
    const std::vector<Case> cases = {
        {{1}, 1, true},   {{1}, 5, true},   {{1}, 9, true},  {{1}, 2, false}, {{-1}, 3, true},
        {{-1}, 7, true},  {{-1}, 1, false}, {{0}, 4, true},  {{2, 3}, 3, true}, {{}, 0, false},
        {{}, 4, false},
    };
    for (const auto& c : cases) {
        auto& object = world.CreateObject("Loose ring");
        auto& live = object.AddComponent<Game::RotationalLockerBlock>();
        live.rotationsNeeded = c.needed;
        // A loose ring has no collider, so its handler is called directly instead of through the
        // pointer.
        for (int i = 0; i < c.taps; ++i) live.OnPointerUpAsButton();
        EXPECT_EQ(live.IsSolved(), c.solved) << "taps " << c.taps << ", first needed "
                                             << (c.needed.empty() ? 99 : c.needed[0]);
        Engine::Destroy(object);
        world.Step();
    }
}

TEST_F(RotationalLockerTest, TapsTurnRingsClockwiseAndEveryTapLeavingItSolvedCompletes) {
    BuildLocker({{1}, {-1}});
    auto& ring = *world.FindAny("Locker/Rings/Ring0")->GetComponent<Game::RotationalLockerBlock>();
    TapRing(0, 1);
    EXPECT_EQ(ring.NoOfClicks(), 1);
    // Clockwise is negative about z: -90 reads as 270.
    EXPECT_NEAR(ring.GetTransform().EulerAngles().z, 270, 0.01);
    EXPECT_EQ(completed, 0) << "the second ring is not yet set";
    TapRing(1, 3);
    EXPECT_EQ(completed, 1);
    // Four more taps take the count from 3 to 7. On the way 4, 5 and 6 do not match -1, so exactly
    // one more completion follows.
    TapRing(1, 4);
    EXPECT_EQ(completed, 2) << "a full turn of a ring solves it again";
}

TEST_F(RotationalLockerTest, RingsOutlivingTheLockerTurnWithoutIt) {
    BuildLocker({{1}});
    auto& rings = *world.FindAny("Locker/Rings");
    // Detached before the locker is destroyed, since the rings would otherwise go with their
    // parent.
    rings.GetTransform().SetParent(nullptr);
    Engine::Destroy(locker->GetGameObject());
    world.Step();
    TapRing(0, 1);
    EXPECT_EQ(rings.GetTransform().GetChild(0).GetGameObject().GetComponent<Game::RotationalLockerBlock>()->NoOfClicks(), 1);
    EXPECT_EQ(completed, 0);
}

}  // namespace
