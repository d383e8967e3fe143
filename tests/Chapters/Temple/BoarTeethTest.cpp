#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Boar/TempleBoarTooth.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"

namespace {

using Game::TempleBoarTooth;

constexpr const char* Head = "Boar/BoarTeeth/Head/";

class BoarTeethTest : public TempleRoomTest {
protected:
    TempleBoarTooth& Tooth(const std::string& name) { return Get<TempleBoarTooth>(Head + name); }
    float Angle(const std::string& name) { return Find(Head + name).GetTransform().EulerAngles().z; }
    void TapTooth(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) Tap(Head + name);
    }
};

// The shipped tusks start at 1, 0, 2 and 4 and are right at 3, 2, 0 and 1 (of 4, 4, 3 and 6
// positions): the third and fourth wrap round. The last right tap reaches the checkpoint; the
// solved view opens the door once and leads into the cabin.
TEST_F(BoarTeethTest, TurningEveryTuskRightOpensTheCabinDoor) {
    EnterBefore("CabinFront", "SOLVED_BOAR_TEETH");
    EXPECT_EQ(Tooth("Tooth1").RotationsCounter(), 1);
    EXPECT_NEAR(Angle("Tooth1"), 90.0f, 0.01f);
    TapTooth("Tooth1", 2);
    EXPECT_EQ(Tooth("Tooth1").RotationsCounter(), 3);
    EXPECT_NEAR(Angle("Tooth1"), 270.0f, 0.01f);
    EXPECT_EQ(Stored("boar tooth Tooth1"), "3");

    TapTooth("Tooth3", 1);  // 2 of 3 -> 0
    EXPECT_EQ(Tooth("Tooth3").RotationsCounter(), 0);
    EXPECT_NEAR(Angle("Tooth3"), 0.0f, 0.01f);
    EXPECT_EQ(Stored("boar tooth Tooth3"), "0");
    TapTooth("Tooth2", 2);
    TapTooth("Tooth4", 2);  // 4 of 6 -> 5 -> 0
    EXPECT_EQ(Tooth("Tooth4").RotationsCounter(), 0);
    EXPECT_FALSE(HasReached("SOLVED_BOAR_TEETH"));
    TapTooth("Tooth4", 1);
    EXPECT_TRUE(HasReached("SOLVED_BOAR_TEETH"));

    ASSERT_TRUE(StepUntil([&] { return Stored("cabin boar door") == "DONE"; }));
    ASSERT_TRUE(StepUntil([&] { return CurrentRoomScene() == "Cabin"; }));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// Teeth found right at the start reach nothing until a tap leaves them right again.
TEST_F(BoarTeethTest, StoredPositionsComeBackAndOnlyATapJudges) {
    EnterBefore("CabinFront", "SOLVED_BOAR_TEETH",
                {{}, {{"boar tooth Tooth1", "3"}, {"boar tooth Tooth2", "2"}, {"boar tooth Tooth3", "0"}, {"boar tooth Tooth4", "1"}}, {}});
    Step(5);
    EXPECT_FALSE(HasReached("SOLVED_BOAR_TEETH"));
    TapTooth("Tooth3", 3);  // a full turn of three steps
    EXPECT_TRUE(HasReached("SOLVED_BOAR_TEETH"));
}

TEST_F(BoarTeethTest, AnUnreadableToothStandsAtZero) {
    EnterBefore("CabinFront", "SOLVED_BOAR_TEETH", {{}, {{"boar tooth Tooth2", "two"}}, {}});
    EXPECT_EQ(Tooth("Tooth2").RotationsCounter(), 0);
    EXPECT_NEAR(Angle("Tooth2"), 0.0f, 0.01f);
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "\"two\" of \"boar tooth Tooth2\""));
}

// Once the door has opened, later visits show it open and stay in front of the cabin.
TEST_F(BoarTeethTest, TheOpenedDoorStaysOpenWithoutMovingThePlayer) {
    EnterBefore("CabinFront", "SOLVED_BOAR_TEETH", {{"SOLVED_BOAR_TEETH"}, {{"cabin boar door", "DONE"}}, {}});
    StepSeconds(2);
    EXPECT_EQ(CurrentRoomScene(), "CabinFront");
    auto& animator = Get<Engine::Animator>("Boar/BoarSolved/BoarDoor");
    EXPECT_EQ(animator.CurrentStateName(), "Open");
    EXPECT_FALSE(animator.WasTriggerSet("Open"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// A position beyond the tooth's four places is taken round them, so it is drawn where it is
// judged; one at the limits of int turns on at the next tap like any other.
TEST_F(BoarTeethTest, AStoredPositionBeyondThePlacesIsDrawnWhereItCounts) {
    struct Row {
        const char* stored;
        int position;
    } rows[] = {{"7", 3}, {"-1", 3}, {"2147483647", 3}, {"-2147483648", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        EnterBefore("CabinFront", "SOLVED_BOAR_TEETH", {{}, {{"boar tooth Tooth1", row.stored}}, {}});
        EXPECT_EQ(Tooth("Tooth1").RotationsCounter(), row.position);
        EXPECT_NEAR(Angle("Tooth1"), 90.0f * static_cast<float>(row.position), 0.01f);
        TapTooth("Tooth1", 1);
        EXPECT_EQ(Tooth("Tooth1").RotationsCounter(), (row.position + 1) % 4);
        EXPECT_EQ(Stored("boar tooth Tooth1"), std::to_string((row.position + 1) % 4));
    }
}

}  // namespace
