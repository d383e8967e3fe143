/*
 * Turns the closet's rings with the pointer and checks where they settle, what they store and what
 * the right code sets off. Ten digits make steps of 36 degrees, and the index goes up clockwise,
 * so index i stands at 360 - 36 * i degrees: 1 at 324, 9 at 36. A release picks the nearest digit,
 * and when the rings show 2817 the opening animation leads to ClosetOpened and the closet's
 * inside. The rings turn only if NewspaperRevealed is reached before the scene is entered. The
 * snap rule is also tested alone, on plain numbers.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Padlock/HomePadlockBlockRotation.h"
#include "Chapters/Chapter7/Stories/HomeStory/Padlock/HomePadlockRoot.h"
#include "Chapters/Chapter7/Stories/HomeStory/Padlock/PadlockSnap.h"
#include "Engine/Core/Transform.h"
#include "HomeRoomTestSupport.h"

#include <cmath>
#include <numbers>

namespace {

using Game::HomePadlockBlockRotation;

// The closet padlock, as shipped: four rings of ten digits that open on 2817.
class PadlockTest : public HomeRoomTest {
protected:
    static std::string Ring(int number) { return "Padlock/Ring" + std::to_string(number); }
    HomePadlockBlockRotation& RingAt(int number) { return Component<HomePadlockBlockRotation>(Ring(number)); }
    float Angle(int number) {
        // fmod keeps the sign of its input, so a negative angle is moved up by a full turn: -36
        // becomes 324.
        float angle = std::fmod(RingAt(number).GetTransform().LocalEulerAngles().z, 360.0f);
        return angle < 0 ? angle + 360 : angle;
    }

    // Grabs the ring on its right side and turns it by `degrees` (counter-clockwise positive)
    // with the pointer, then lets the snap end.
    void Turn(int number, float degrees) {
        const Engine::Vector3 centre = RingAt(number).GetTransform().Position();
        const float radius = 0.6f;
        // The drag starts at angle 0, right of the centre, and ends at this angle on the same
        // radius; 90 degrees would end straight above it.
        const float to = degrees * std::numbers::pi_v<float> / 180;
        pointer.DragWorld(centre + Engine::Vector3{radius, 0, 0},
                          centre + Engine::Vector3{radius * std::cos(to), radius * std::sin(to), 0}, 8);
        world.StepSeconds(0.3);
    }
};

TEST_F(PadlockTest, ARingSettlesOnTheNearestDigitEitherWayAndAHalfStepGoesOnCounterClockwise) {
    Seed({"NewspaperRevealed"});
    Enter("HomeHallwayCloset");
    struct Case {
        int ring;
        float degrees;
        int index;
        float angle;
    };
    const Case cases[] = {
        {1, 50, 9, 36},    // 14 back clockwise: one digit down
        {2, 54, 8, 72},    // halfway: on to two digits down
        {3, -50, 1, 324},  // clockwise: one digit up
        {4, 0, 0, 0},      // a tap: unchanged, still saved
    };
    // Each case has a ring of its own, so all of them start from index 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ring);
        Turn(c.ring, c.degrees);
        EXPECT_EQ(RingAt(c.ring).CurrentSymbolIndex(), c.index);
        // Shifting by half a degree before the fmod keeps a ring resting just under a full turn
        // close to 0: 359.999 becomes -0.001 instead of missing the expected 0 by almost 360.
        EXPECT_NEAR(std::fmod(Angle(c.ring) + 0.5f, 360.0f) - 0.5f, c.angle, 0.01f);
        EXPECT_EQ(Environment().Get("Home_Padlock_Rotation_Ring" + std::to_string(c.ring), ""), std::to_string(c.index));
    }
    // Further turns count from the digit shown; a turn of exactly one step stays there.
    Turn(1, -36);
    // Ring 1 stood on index 9 at 36 degrees; 36 degrees clockwise bring it to 0, which is index 0.
    // The rings now read 0810, so the closet stays shut.
    EXPECT_EQ(RingAt(1).CurrentSymbolIndex(), 0);
    EXPECT_FALSE(Reached("ClosetOpened"));
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(PadlockTest, TheCodeOpensTheClosetAtTheEndOfGreenAndTheChainFallsOnce) {
    Seed({"NewspaperRevealed"});
    Enter("HomeHallwayCloset");
    // -80 is the same as 280 degrees, and the nearest step is 288, index 2.
    Turn(1, -80);   // 2
    Turn(2, 54);    // 8
    // -50 is the same as 310 degrees, and the nearest step is 324, index 1.
    Turn(3, -50);   // 1
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());
    const Engine::Vector3 centre = RingAt(4).GetTransform().Position();
    // 1.75 radians are about 100.3 degrees, nearest to 108, index 7, which completes the code. The
    // drag is made here rather than by Turn, whose wait would run past the moment of release.
    pointer.DragWorld(centre + Engine::Vector3{0.6f, 0, 0}, centre + Engine::Vector3{0.6f * std::cos(1.75f), 0.6f * std::sin(1.75f), 0}, 8);
    EXPECT_TRUE(Game::GameController::Instance().IsAnimationPlaying()) << "Green starts at the release, mid-snap";
    EXPECT_FALSE(Reached("ClosetOpened"));
    ASSERT_TRUE(StepUntil([] { return Reached("ClosetOpened"); }));
    ASSERT_TRUE(StepUntil([] { return Engine::World::Current().ActiveSceneName() == "HomeClosetInside"; }));
    EXPECT_EQ(CurrentRoomSceneName(), "ClosetInside");

    // The first return after the opening plays the falling chain and stores that it has been
    // played; the second return finds that value and stays still.
    MoveTo("HallwayCloset");
    EXPECT_EQ(Environment().Get("Closet Padlock Animation Solved", ""), "DONE");
    EXPECT_TRUE(Game::GameController::Instance().IsAnimationPlaying()) << "the chain falls";
    world.StepSeconds(1);
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying());
    MoveTo("Hallway");
    MoveTo("HallwayCloset");
    EXPECT_FALSE(Game::GameController::Instance().IsAnimationPlaying()) << "only once";
    EXPECT_TRUE(LoggedNothingBad());
}

TEST_F(PadlockTest, StoredDigitsAreRestoredAndUnreadableOnesKeepTheScenes) {
    Seed({"NewspaperRevealed"});
    Environment().Set("Home_Padlock_Rotation_Ring1", "7");
    Environment().Set("Home_Padlock_Rotation_Ring2", "2.5");
    Environment().Set("Home_Padlock_Rotation_Ring3", "10");
    Environment().Set("Home_Padlock_Rotation_Ring4", "-1");
    Enter("HomeHallwayCloset");
    EXPECT_EQ(RingAt(1).CurrentSymbolIndex(), 7);
    // Index 7 stands at 360 - 7 * 36 = 108 degrees.
    EXPECT_NEAR(Angle(1), 108, 0.01f);
    // A fraction, a number past the last index 9 and a negative one are all refused: the ring
    // stays on index 0, and the warning quotes both the value and its key.
    for (int ring = 2; ring <= 4; ++ring) {
        EXPECT_EQ(RingAt(ring).CurrentSymbolIndex(), 0) << ring;
        EXPECT_NEAR(std::fmod(Angle(ring) + 0.5f, 360.0f) - 0.5f, 0, 0.01f) << ring;
    }
    EXPECT_TRUE(Warned("\"2.5\" of \"Home_Padlock_Rotation_Ring2\""));
    EXPECT_TRUE(Warned("\"10\" of \"Home_Padlock_Rotation_Ring3\""));
    EXPECT_TRUE(Warned("\"-1\" of \"Home_Padlock_Rotation_Ring4\""));
}

TEST_F(PadlockTest, WithoutTheNewspaperTheRingsDoNotTurn) {
    Enter("HomeHallwayCloset");
    ASSERT_NE(Find("ClosetLocked/Padlock/Ring1"), nullptr);
    // The ring's object is there to be seen but has no rotation component, so there is nothing
    // that could turn it.
    EXPECT_EQ(Find(Ring(1))->GetComponent<HomePadlockBlockRotation>(), nullptr);
    EXPECT_TRUE(LoggedNothingBad());
}

TEST(PadlockRingWithoutSymbolsTest, IsLeftOutOfTheCodeWithAWarning) {
    Engine::Testing::TestWorld world;
    auto& padlock = world.CreateObject("Padlock");
    auto& empty = world.CreateObject("Empty", &padlock);
    auto& ring = world.CreateObject("Ring", &padlock);
    auto& one = world.CreateObject("One", &ring).AddComponent<Game::HomePadlockSymbol>();
    one.symbol = "1";
    auto& turning = ring.AddComponent<HomePadlockBlockRotation>();
    turning.symbols = {&one};
    auto& root = padlock.AddComponent<Game::HomePadlockRoot>();
    root.correctCode = "1";
    // The ring without symbols comes first in the list, yet the code reads just "1": it takes up
    // no place, not even a blank one.
    root.rotations = {&empty.AddComponent<HomePadlockBlockRotation>(), &turning};
    world.Step();
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "Padlock ring 'Empty' has no symbols; it is left out."));
    EXPECT_EQ(root.CurrentCode(), "1");
}

TEST(PadlockSnapTest, SettlesOnTheNearestOfTenAndTiesGoCounterClockwise) {
    // The angle and the index shown before the turn go in; the degrees still to turn, their
    // direction and the new index are expected back.
    struct Case {
        float angle;
        int index;
        float degrees;
        bool clockwise;
        int newIndex;
    };
    // The new index follows from the angle alone: 36 gives 9 whether the ring showed 9 or 0
    // before. At 54 the steps 36 and 72 are equally near and 72 wins; 53.9999 counts as the same
    // tie, leaving 18.0001 degrees, which is within the tolerance below.
    const Case cases[] = {
        {50, 0, 14, true, 9},  {54, 0, 18, false, 8}, {310, 0, 14, false, 1}, {0, 0, 0, true, 0},
        {36, 9, 0, true, 9},   {100, 0, 8, false, 7}, {288, 2, 0, true, 2},   {53.9999f, 0, 18, false, 8},
        // Exactly one step either way stays there (and within rounding of it).
        {0, 9, 0, true, 0},    {36, 0, 0, true, 9},   {35.9999f, 0, 0, true, 9}, {0.0001f, 9, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        const auto snap = Game::SnapPadlockRing(c.angle, c.index, 10);
        EXPECT_NEAR(snap.degrees, c.degrees, 1e-3f);
        // With nothing left to turn, the direction makes no difference to where the ring ends, so
        // it is not compared.
        if (c.degrees > 0) {
            EXPECT_EQ(snap.clockwise, c.clockwise);
        }
        EXPECT_EQ(snap.newIndex, c.newIndex);
    }
}

}  // namespace
