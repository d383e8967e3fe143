#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/DoorBricks/TempleDoorBrick.h"
#include "Chapters/Chapter10/Stories/TempleStory/DoorBricks/TempleDoorBrickRoot.h"
#include "Engine/Core/World.h"

namespace {

using Game::TempleBrickState;
using Game::TempleDoorBrick;

constexpr const char* Key = "Temple Door Pressed Bricks";
constexpr const char* Bricks = "BrickDoor/BrickDoor/Door/Bricks/";
// The note in the cabin's drawer: sun, moon, snake, bird.
const std::vector<std::string> All = {"BirdBrick", "SunBrick", "FishBrick", "StarBrick", "SnakeBrick", "MoonBrick"};

class DoorBricksTest : public TempleRoomTest {
protected:
    TempleDoorBrick& Brick(const std::string& name) { return Get<TempleDoorBrick>(Bricks + name); }
    void Press(const std::string& name) { TapAtWorld(PositionOf(Bricks + name)); }
    std::vector<std::string> PressedIn() {
        std::vector<std::string> names;
        for (const auto& name : All) {
            if (Brick(name).State() == TempleBrickState::PRESSED) names.push_back(name);
        }
        return names;
    }
    bool AllOutAndPressable() {
        for (const auto& name : All) {
            if (Brick(name).State() != TempleBrickState::UNPRESSED || !Brick(name).CanPress()) return false;
        }
        return true;
    }
};

// Every press is stored at once; a visit in the middle brings the pressed bricks back in and the
// rest out; the last right brick plays the door open and reaches the checkpoint at its end.
TEST_F(DoorBricksTest, ABrokenOffSequenceComesBackAndIsCompleted) {
    EnterBefore("DoorBricks", "PRESSED_DOOR_BRICKS");
    EXPECT_TRUE(AllOutAndPressable());
    Press("SunBrick");
    Press("MoonBrick");
    EXPECT_EQ(Stored(Key), "SunBrick_MoonBrick");

    Enter("DoorBricks");
    EXPECT_EQ(PressedIn(), (std::vector<std::string>{"SunBrick", "MoonBrick"}));
    EXPECT_EQ(ShippedRoomTest::Find(std::string(Bricks) + "SunBrick/Out"), nullptr);
    EXPECT_NE(ShippedRoomTest::Find(std::string(Bricks) + "SunBrick/In"), nullptr);
    EXPECT_NE(ShippedRoomTest::Find(std::string(Bricks) + "SnakeBrick/Out"), nullptr);
    Press("SunBrick");  // pressed in: nothing
    EXPECT_EQ(Stored(Key), "SunBrick_MoonBrick");

    Press("SnakeBrick");
    Press("BirdBrick");
    EXPECT_EQ(Stored(Key), "SunBrick_MoonBrick_SnakeBrick_BirdBrick");
    EXPECT_FALSE(HasReached("PRESSED_DOOR_BRICKS")) << "reached at the end of the door's animation";
    ASSERT_TRUE(StepUntil([&] { return HasReached("PRESSED_DOOR_BRICKS"); }));
    Step(2);
    EXPECT_NE(ShippedRoomTest::Find("BrickDoor/DoorOpen"), nullptr);
    EXPECT_EQ(Stored(Key), "SunBrick_MoonBrick_SnakeBrick_BirdBrick");
    Tap("Doorway");
    ASSERT_TRUE(StepUntil([&] { return CurrentRoomScene() == "InnerSanctum"; }));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// A wrong sequence plays "Reset", whose event brings every brick out and empties the stored value.
TEST_F(DoorBricksTest, AWrongSequenceBringsEveryBrickOut) {
    EnterBefore("DoorBricks", "PRESSED_DOOR_BRICKS");
    for (const char* name : {"SunBrick", "SnakeBrick", "MoonBrick", "BirdBrick"}) Press(name);
    EXPECT_EQ(Stored(Key), "SunBrick_SnakeBrick_MoonBrick_BirdBrick");
    ASSERT_TRUE(StepUntil([&] { return Stored(Key).empty(); }));
    EXPECT_TRUE(AllOutAndPressable());
    EXPECT_FALSE(HasReached("PRESSED_DOOR_BRICKS"));
}

// Damaged stored sequences: a full wrong one (a reset cut short) resets and the bricks can be
// pressed at once; a full right one with the checkpoint unreached reaches it; a name that is no
// brick ends the restore of pressed bricks; one name brings that brick back in alone.
TEST_F(DoorBricksTest, DamagedStoredSequencesAreMended) {
    EnterBefore("DoorBricks", "PRESSED_DOOR_BRICKS", {{}, {{Key, "SunBrick_SnakeBrick_MoonBrick_BirdBrick"}}, {}});
    EXPECT_EQ(Stored(Key), "");
    EXPECT_TRUE(AllOutAndPressable());
    Press("SunBrick");
    EXPECT_EQ(Stored(Key), "SunBrick");

    Enter("DoorBricks", {{}, {{Key, "MoonBrick"}}, {}});
    EXPECT_EQ(PressedIn(), (std::vector<std::string>{"MoonBrick"}));

    Enter("DoorBricks", {{}, {{Key, "SunBrick_Door_MoonBrick"}}, {}});
    EXPECT_EQ(PressedIn(), (std::vector<std::string>{"SunBrick"}));
    EXPECT_TRUE(Brick("MoonBrick").CanPress());

    Enter("DoorBricks", {{}, {{Key, "SunBrick_MoonBrick_SnakeBrick_BirdBrick"}}, {}});
    EXPECT_TRUE(HasReached("PRESSED_DOOR_BRICKS"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

}  // namespace
