#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemFaceBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemObjectDoor.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemSegmentBehaviour.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Quaternion.h"

#include <cmath>

namespace {

using Game::TotemDoor;
using Game::TotemObjectDoor;
using Game::TotemSegmentBehaviour;

// The faces of the shipped segments, by kind (1..4), in turning order.
const std::vector<std::vector<int>> Faces = {{1, 2, 3, 4}, {2, 4, 1, 3}, {3, 1, 4, 2}, {4, 3, 2, 1}};
const std::vector<std::pair<std::string, std::string>> DoorItems = {
    {"Dagger", "PLACED_DAGGER"}, {"Shell", "PLACED_SHELL"}, {"Feather", "PLACED_FEATHER"}, {"Ring", "PLACED_RING"}};

class TotemTest : public TempleRoomTest {
protected:
    Seed Ready() {
        return {{"PICKED_UP_DAGGER", "SOLVED_PATH_BOARD", "PICKED_UP_SHELL", "PICKED_UP_FEATHER", "PICKED_UP_RING",
                 "SOLVED_GEM_BRICKS"},
                {},
                {"Dagger", "Shell", "Feather", "Ring"}};
    }
    TotemSegmentBehaviour& Segment(int s) { return Get<TotemSegmentBehaviour>("Totem/Segment" + std::to_string(s)); }
    TotemObjectDoor& Door(int kind) { return Get<TotemObjectDoor>("Totem/Door" + std::to_string(kind)); }
    int Shown(int s) { return static_cast<int>(Segment(s).CurrentFace()->Type()) + 1; }
    bool Settled() {
        for (int s = 0; s < 4; ++s) {
            if (Segment(s).State() != Game::TotemSegmentState::IDLE || !Segment(s).IsInteractable) return false;
        }
        return true;
    }
    void TapSegment(int s) {
        Tap("Totem/Segment" + std::to_string(s));
        ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    }
    // Turns every segment to faces of the kind, one tap at a time.
    void Match(int kind) {
        for (int s = 0; s < 4; ++s) {
            for (int tap = 0; tap < 4 && Shown(s) != kind && !HasFatalFailure(); ++tap) TapSegment(s);
            ASSERT_EQ(Shown(s), kind) << "segment " << s;
        }
    }
};

TEST_F(TotemTest, MatchedFacesOpenTheirDoorsWhichTakeTheirItemsThenTheHeartOpens) {
    Enter("Totem", Ready());
    ASSERT_TRUE(Settled());
    SelectItem("Dagger");
    Tap("Totem/Door1");  // closed: the dagger stays
    world.Step();
    EXPECT_TRUE(Owns("Dagger"));

    for (int kind = 1; kind <= 4; ++kind) {
        ASSERT_NO_FATAL_FAILURE(Match(kind));
        ASSERT_EQ(Door(kind).TotemDoorWrapper(), TotemDoor::OPENED) << kind;
        EXPECT_EQ(Stored("totem door " + std::to_string(kind)), "OPENED");
        const auto& [item, checkpoint] = DoorItems[static_cast<size_t>(kind - 1)];
        SelectItem(item);
        Tap("Totem/Door" + std::to_string(kind));
        world.Step();
        EXPECT_TRUE(HasReached(checkpoint)) << item;
        EXPECT_FALSE(Owns(item));
    }
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Stored("totem segment " + std::to_string(s + 1)), std::to_string(Segment(s).CurrentCode()));

    // The heart's door plays its opening under a transaction and reaches its checkpoint at the end.
    ASSERT_TRUE(StepUntil([] { return Controller().IsAnimationPlaying(); }, 1));
    ASSERT_TRUE(StepUntil([] { return HasReached("TOTEM_OPENED"); }));
    EXPECT_FALSE(Controller().IsAnimationPlaying());
}

TEST_F(TotemTest, TurningAwayFromAMatchClosesTheOpenDoorAndLocksTheSegmentsMeanwhile) {
    Enter("Totem", Ready());
    Match(1);
    ASSERT_EQ(Door(1).TotemDoorWrapper(), TotemDoor::OPENED);
    Tap("Totem/Segment2");
    ASSERT_TRUE(StepUntil([&] { return Door(1).TotemDoorWrapper() == TotemDoor::CLOSED; }));
    EXPECT_EQ(Stored("totem door 1"), "CLOSED");
    EXPECT_FALSE(Segment(0).IsInteractable) << "locked until the door has closed";
    const int before = Segment(0).CurrentCode();
    Tap("Totem/Segment0");
    world.Step(2);
    EXPECT_EQ(Segment(0).State(), Game::TotemSegmentState::IDLE);
    EXPECT_EQ(Segment(0).CurrentCode(), before);
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
}

// Stored states come back: a damaged segment value is ignored, a door stored open is open, and a
// match on a door that is already open leaves it open with the segments free to turn.
TEST_F(TotemTest, StoredStatesComeBackAndAnOpenDoorStaysOpen) {
    Seed seed = Ready();
    // Faces of kind 1 everywhere but on the first segment, one tap short.
    seed.stored = {{"totem segment 1", "3"}, {"totem segment 2", "2"}, {"totem segment 3", "1"},
                   {"totem segment 4", "3"}, {"totem door 1", "OPENED"}, {"totem door 2", "open"}};
    Enter("Totem", seed);
    EXPECT_EQ(Door(1).TotemDoorWrapper(), TotemDoor::OPENED);
    EXPECT_EQ(Door(2).TotemDoorWrapper(), TotemDoor::CLOSED);
    EXPECT_EQ(Shown(0), 4);

    TapSegment(0);
    EXPECT_EQ(Shown(0), 1);
    EXPECT_EQ(Door(1).TotemDoorWrapper(), TotemDoor::OPENED);
    EXPECT_FALSE(Door(1).GetComponent<Engine::Animator>()->WasTriggerSet("Open")) << "no second opening";
    EXPECT_TRUE(Settled()) << "segments stay free";
    TapSegment(1);
    EXPECT_EQ(Segment(1).CurrentCode(), 3);

    Seed damaged = Ready();
    damaged.stored = {{"totem segment 1", "two"}};
    Enter("Totem", damaged);
    EXPECT_EQ(Segment(0).CurrentCode(), 0);
}

TEST_F(TotemTest, FourTapsBringASegmentBackToItsFaceAndPose) {
    Enter("Totem", Ready());
    auto& faces = Find("Totem/Segment3/Faces").GetTransform();
    const auto pose = faces.Rotation();
    for (int tap = 0; tap < 4; ++tap) TapSegment(3);
    EXPECT_EQ(Segment(3).CurrentCode(), 0);
    EXPECT_NEAR(std::fabs(Engine::Quaternion::Dot(faces.Rotation(), pose)), 1.0f, 1e-4f);
}

// A stored face beyond the four faces, negative or at the limits of int, is taken round them: the
// segment shows a face at once and the next tap turns on from it.
TEST_F(TotemTest, AStoredFaceOutOfRangeIsShownAtOnce) {
    struct Row {
        const char* stored;
        int code;
    } rows[] = {{"5", 1}, {"-1", 3}, {"2147483647", 3}, {"-2147483648", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        Seed seed = Ready();
        seed.stored = {{"totem segment 1", row.stored}};
        Enter("Totem", seed);
        EXPECT_EQ(Segment(0).CurrentCode(), row.code);
        EXPECT_NE(Segment(0).CurrentFace(), nullptr);
        TapSegment(0);
        EXPECT_EQ(Segment(0).CurrentCode(), (row.code + 1) % 4);
        EXPECT_EQ(Stored("totem segment 1"), std::to_string((row.code + 1) % 4));
    }
}

}  // namespace
