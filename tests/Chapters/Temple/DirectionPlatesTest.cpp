#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/DirectionPlates/TempleDirectionPlate.h"
#include "Chapters/Chapter10/Stories/TempleStory/DirectionPlates/TempleDirectionPlateRoot.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"

namespace {

using Game::TempleDirectionPlate;
using Game::TempleDirectionPlateRoot;

constexpr const char* Board = "DirectionPlates/PlateBoard/Board";

class DirectionPlatesTest : public TempleRoomTest {
protected:
    std::string PathOf(int n) { return std::string(Board) + "/Plate" + std::to_string(n); }
    TempleDirectionPlate& Plate(int n) { return Get<TempleDirectionPlate>(PathOf(n)); }
    std::vector<std::string> Chain() {
        std::vector<std::string> names;
        for (const auto* plate : Get<TempleDirectionPlateRoot>(Board).CurrentPlates()) names.push_back(plate->GetGameObject().Name());
        return names;
    }
    // A tap where the plate lies, whether or not it takes it.
    void TapPlate(int n) { TapAtWorld(PositionOf(PathOf(n))); }
};

// Re-pointing a plate of the chain cuts every plate after it; a plate with one target takes one
// tap each time it joins; the chain holding all five plates solves the board.
TEST_F(DirectionPlatesTest, AChainCutAndCompleted) {
    EnterBefore("Cabin", "SOLVED_DIRECTION_PLATES");
    EXPECT_TRUE(Plate(1).CanRotate());
    TapPlate(2);  // not in the chain: its collider is off
    EXPECT_EQ(Chain(), (std::vector<std::string>{"Plate1"}));

    TapPlate(1);  // -> Plate4
    TapPlate(4);  // -> Plate2
    EXPECT_EQ(Chain(), (std::vector<std::string>{"Plate1", "Plate4", "Plate2"}));
    TapPlate(1);  // -> Plate2: Plate4 and Plate2 are cut, then Plate2 joins again
    EXPECT_EQ(Chain(), (std::vector<std::string>{"Plate1", "Plate2"}));
    EXPECT_FALSE(Plate(4).CanRotate());
    EXPECT_TRUE(Get<Engine::Animator>(PathOf(4)).WasTriggerSet("Idle"));
    const auto toTwo = PositionOf(PathOf(2)) - PositionOf(PathOf(1));
    EXPECT_NEAR(Find(PathOf(1)).GetTransform().EulerAngles().z, std::atan2(toTwo.y, toTwo.x) * 57.29578f, 0.05f);

    TapPlate(2);  // -> Plate1, already in the chain: nothing joins
    EXPECT_EQ(Chain().size(), 2u);
    TapPlate(2);  // -> Plate5
    TapPlate(2);  // -> Plate3: Plate5 is cut
    EXPECT_EQ(Chain(), (std::vector<std::string>{"Plate1", "Plate2", "Plate3"}));
    TapPlate(3);  // -> Plate5, its only target
    TapPlate(3);  // a second tap is ignored
    EXPECT_EQ(Plate(3).CurrentDirectionIdx(), 0);
    EXPECT_EQ(Chain(), (std::vector<std::string>{"Plate1", "Plate2", "Plate3", "Plate5"}));
    TapPlate(5);  // -> Plate3, in the chain
    EXPECT_FALSE(HasReached("SOLVED_DIRECTION_PLATES"));
    TapPlate(5);  // -> Plate4
    EXPECT_TRUE(HasReached("SOLVED_DIRECTION_PLATES"));

    // The solved board points each plate at its fixed target.
    Step(2);
    const std::string solved = "DirectionPlates/PlateBoardSolved/Board/";
    const auto toFour = PositionOf(solved + "Plate4") - PositionOf(solved + "Plate1");
    const float expected = std::atan2(toFour.y, toFour.x) * 57.29578f + 360.0f;
    EXPECT_NEAR(Find(solved + "Plate1").GetTransform().EulerAngles().z, expected, 0.05f);
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// The chain is not stored: a new visit starts again from the first plate.
TEST_F(DirectionPlatesTest, AVisitStartsTheChainAgain) {
    EnterBefore("Cabin", "SOLVED_DIRECTION_PLATES");
    TapPlate(1);
    TapPlate(4);
    Enter("Cabin");
    EXPECT_EQ(Chain(), (std::vector<std::string>{"Plate1"}));
    EXPECT_FALSE(Plate(4).CanRotate());
}

}  // namespace
