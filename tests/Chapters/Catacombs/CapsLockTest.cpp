#include "tests/Chapters/Catacombs/CatacombsRoomTest.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Caps/CapSnap.h"
#include "Chapters/Chapter8/Stories/CatacombsStory/Caps/CatacombsRotationCap.h"

#include <cmath>

namespace {

// Symbol k of eight sits at -45k degrees: the turn of a drag is read against it.
TEST(CapSnapTest, AReleaseSnapsToTheNearerSymbol) {
    struct Row {
        float rotationZ;
        int index;
        float degrees;
        bool clockwise;
        int snappedIndex;
    } rows[] = {
        {10, 2, 10, true, 0},     // 100 degrees counter-clockwise from index 2: back by 10
        {40, 2, 5, false, 7},     // 130 degrees: on by 5
        {22.5f, 0, 22.5f, false, 7},  // half a step: on
        {350, 0, 10, false, 0},   // a full turn short by 10: on to where it was
        {270, 2, 0, true, 2},     // no turn
        {315, 1, 0, false, 1},    // exactly on its symbol (a whole turn)
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rotationZ);
        const Game::CapSnap snap = Game::SnapOfRelease(row.rotationZ, row.index, 8);
        EXPECT_NEAR(snap.degrees, row.degrees, 1e-3);
        if (snap.degrees > 1e-3) { EXPECT_EQ(snap.clockwise, row.clockwise); }
        EXPECT_EQ(snap.index, row.snappedIndex);
    }
}

class CapsLockTest : public CatacombsRoomTest {
protected:
    static std::string Key(int cap) { return "Catacombs_Rotation_Cap_Cap " + std::to_string(cap); }
    std::string Path(int cap) { return "CapsPuzzle/Cap " + std::to_string(cap); }
    Game::CatacombsRotationCapBlock& Cap(int cap) { return Component<Game::CatacombsRotationCapBlock>(Path(cap)); }
    float RotationZ(int cap) { return Object(Path(cap)).GetTransform().EulerAngles().z; }
    // Drags the cap around its centre by `degrees` (counter-clockwise when positive) along an arc,
    // then lets the snap end.
    void Turn(int cap, float degrees, float startAngle = 0) {
        const Engine::Vector3 centre = Object(Path(cap)).GetTransform().Position();
        auto at = [&](float angle) {
            const float radians = angle / 57.29578f;
            return Engine::Vector3{centre.x + 0.6f * std::cos(radians), centre.y + 0.6f * std::sin(radians), 0};
        };
        pointer.PressAtWorld(at(startAngle));
        Step();
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(degrees) / 10)));
        for (int i = 1; i <= steps; ++i) {
            pointer.MoveToWorld(at(startAngle + degrees * static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
        pointer.Release();
        Step();
        StepSeconds(0.2);
    }
};

TEST_F(CapsLockTest, ArcDragsSnapTheCapsAndStoreTheirSymbols) {
    Enter("CapsLock", {{"BRUSHED_ARMOUR"}, {{Key(1), "2"}, {Key(2), "2"}}});
    EXPECT_EQ(Cap(1).CurrentSymbolIndex(), 2);
    EXPECT_NEAR(RotationZ(1), 270, 1e-2);
    Turn(1, 100, 30);
    EXPECT_EQ(Cap(1).CurrentSymbolIndex(), 0);
    EXPECT_NEAR(std::fmod(RotationZ(1) + 360, 360), 0, 0.05);
    EXPECT_EQ(Stored(Key(1)), "0");
    Turn(2, 130, 200);
    EXPECT_EQ(Cap(2).CurrentSymbolIndex(), 7);
    EXPECT_NEAR(RotationZ(2), 45, 0.05);
    EXPECT_EQ(Stored(Key(2)), "7");
    Turn(3, -45);  // one symbol clockwise
    EXPECT_EQ(Cap(3).CurrentSymbolIndex(), 1);
    EXPECT_NEAR(RotationZ(3), 315, 0.05);
    // A tap keeps the symbol, stores it again and opens nothing.
    Turn(2, 0);
    EXPECT_EQ(Stored(Key(2)), "7");
    EXPECT_FALSE(Triggered("CapsPuzzle", "Open"));
    ExpectNoWarnings();
}

// Opened, the close-up stays: the player sees the open lock and takes the key it held.
TEST_F(CapsLockTest, TheRightSymbolsOpenTheLockAndShowTheKeyItHeld) {
    // Restored already right, the lock opens only at the next release.
    Enter("CapsLock", {{"BRUSHED_ARMOUR"}, {{Key(1), "1"}, {Key(2), "4"}, {Key(3), "4"}}});
    EXPECT_FALSE(Triggered("CapsPuzzle", "Open"));
    EXPECT_EQ(Find("ClosetKeySpot/PickupClosetKey/ClosetKey"), nullptr);
    Turn(3, -45);
    EXPECT_TRUE(Triggered("CapsPuzzle", "Open"));
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    ASSERT_TRUE(StepUntil([] { return Reached("OPENED_CAPS_LOCK"); }));
    ASSERT_TRUE(StepUntil([] { return !Controller().IsAnimationPlaying(); }));
    world.StepSeconds(3);
    EXPECT_EQ(CurrentRoomSceneName(), "CapsLock");
    EXPECT_NE(Find("CapsOpen"), nullptr);
    EXPECT_EQ(Find("CapsPuzzle"), nullptr);
    ASSERT_NE(Find("ClosetKeySpot/PickupClosetKey/ClosetKey"), nullptr);
    Tap("ClosetKeySpot/PickupClosetKey/ClosetKey");
    EXPECT_TRUE(StepUntil([] { return Reached("PICKED_UP_CLOSET_KEY"); }));
    ExpectNoWarnings();
}

// An unreadable stored index keeps the authored one, with a warning; one out of range is taken
// modulo the symbols.
TEST_F(CapsLockTest, StoredIndexesThatCannotBeShownAreMended) {
    Enter("CapsLock", {{"BRUSHED_ARMOUR"}, {{Key(1), "two"}, {Key(2), "11"}, {Key(3), "-1"}}});
    EXPECT_EQ(Cap(1).CurrentSymbolIndex(), 0);
    EXPECT_TRUE(Warned("\"two\""));
    EXPECT_EQ(Cap(2).CurrentSymbolIndex(), 3);
    EXPECT_NEAR(RotationZ(2), 225, 1e-2);
    EXPECT_EQ(Cap(3).CurrentSymbolIndex(), 7);
}

TEST_F(CapsLockTest, BeforeTheArmourIsBrushedTheCapsDoNotTurn) {
    Enter("CapsLock");
    EXPECT_NE(Find("CapsStuck"), nullptr);
    EXPECT_EQ(Find("CapsPuzzle"), nullptr);
    ExpectNoWarnings();
}

}  // namespace
