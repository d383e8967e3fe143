/*
 * Takes the one-shot props of the desert rooms through a first visit, where entering starts the
 * clip and a marker is stored, and through a visit with the marker already there, where the prop
 * goes straight to its final look. A table of cases feeds both of these tests, and each row
 * carries the progress its prop needs in order to show. The tests after the table cover what
 * single props add: taps that count only after opening, a pickup masked until the fall is over,
 * and looks that hang on a marker alone. The clips start on entry, so part of their time has
 * already run when Enter returns.
 */
#include "Chapters/Chapter9/Stories/DesertStory/OneShots/DesertOneShotProps.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Platform/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

namespace {

// A prop that plays once: its room scene, the progress that shows it, the object, its marker,
// the trigger of the first time and that of every later time, the stored marker and the clip's length.
struct OneShotCase {
    const char* room;
    std::vector<std::string> reached;
    // The path from the root of the room to the object that carries the Animator.
    const char* object;
    const char* key;
    const char* playTrigger;
    // May be empty, in which case the second test only checks that the clip is not played again.
    const char* finalTrigger;
    // Compared exactly, capitals included: the props write "Reached", "Done" or "DONE".
    const char* marker;
    // This is the time stepped after Enter, so it can be shorter than the whole clip: the urn
    // falls for 0.6 s, but 0.1 is enough here because the entry fade covers the rest.
    float clipSeconds;
};

// GoogleTest prints a parameter through this operator; without it a failing case would show up as
// raw bytes instead of its object.
std::ostream& operator<<(std::ostream& out, const OneShotCase& c) { return out << c.object; }

class OneShotTest : public DesertRoomTest, public ::testing::WithParamInterface<OneShotCase> {
protected:
    // Dereferences without a check, so the path must lead to an object that has an Animator.
    Engine::Animator& AnimatorOf(const std::string& path) { return *Object(path).GetComponent<Engine::Animator>(); }
};

TEST_P(OneShotTest, PlaysOnceUnderATransactionAndStoresItsMarker) {
    const auto& c = GetParam();
    Enter(c.room, {c.reached, {}, {}});
    world.StepSeconds(c.clipSeconds);
    // Asked after the clip has run: the animator still tells that the trigger was set earlier in
    // this visit.
    EXPECT_TRUE(AnimatorOf(c.object).WasTriggerSet(c.playTrigger));
    // With nothing stored the comparison fails as well, so this covers both a missing marker and a
    // wrong one.
    EXPECT_EQ(Stored(c.key), c.marker);
    EXPECT_FALSE(Animating());
    EXPECT_TRUE(WarningsAndErrors().empty());
}

TEST_P(OneShotTest, WithItsMarkerStoredShowsTheFinalLookAtOnce) {
    const auto& c = GetParam();
    // The text is none of the real markers: that the key is stored decides, not what it holds.
    Enter(c.room, {c.reached, {{c.key, "anything"}}, {}});
    if (*c.finalTrigger) { EXPECT_TRUE(AnimatorOf(c.object).WasTriggerSet(c.finalTrigger)); }
    EXPECT_FALSE(AnimatorOf(c.object).WasTriggerSet(c.playTrigger));
    EXPECT_FALSE(Animating());
}

// A new prop needs only a row here. Rows that share a room differ in their progress: the Pyramid
// shows the fallen stones without any, and the lifted ones after STARTED_HELICOPTER.
INSTANTIATE_TEST_SUITE_P(
    Desert, OneShotTest,
    ::testing::Values(
        OneShotCase{"Pyramid", {}, "StonesSpot/BlockingStones/Stones", "desert blocking stones", "Fall", "Stay",
                    "Reached", 0.2f},
        OneShotCase{"Pyramid", {"STARTED_HELICOPTER"}, "StonesSpot/StonesLifted/Stones",
                    "desert blocking stones lifted", "Fall", "Stay", "Reached", 1.8f},
        OneShotCase{"Hall", {"SOLVED_CIRCLE_GRID"}, "WorkshopDoor/WorkshopDoorOpening/Door", "Desert Pyramid Door",
                    "Move", "Idle", "Done", 0.3f},
        OneShotCase{"Hall", {"SOLVED_ELEMENTS"}, "SpikesDoor/SpikesOpening/Spikes", "pyramid spikes door animator",
                    "Open", "Idle", "DONE", 0.3f},
        OneShotCase{"Tomb", {"SPHINX_AWAKE"}, "TombLid/TombOpening/TombLid", "Open Pyramid Tomb", "Open", "Idle", "DONE",
                    0.5f},
        OneShotCase{"Cockpit", {"UNSCREWED_LEFT_NUT", "UNSCREWED_RIGHT_NUT"}, "RightBoard/BoardLoose/BoardLoose",
                    "open bar from right board", "Open", "Solved", "DONE", 0.1f},
        OneShotCase{"MummyRoom", {"SOLVED_VASES"}, "TorchFire", "desert mummy torch fire", "Fire", "Idle", "DONE", 0.3f},
        OneShotCase{"Gallery", {"SOLVED_ROTATION_BLOCKS"}, "UrnSpot/UrnFalling/Urn", "desert gallery urn", "Fall", "Fallen",
                    "DONE", 0.1f}));

// Keeps these tests apart from OneShotTest, whose tests run once for every row of the table.
class DesertOneShotProps : public DesertRoomTest {};

TEST_F(DesertOneShotProps, TheTombAndTheBoardTakeTheirTapOnlyAfterOpening) {
    Enter("Tomb", {{"SPHINX_AWAKE"}, {}, {}});
    Tap("TombLid/TombOpening/TombLid");  // while it opens
    EXPECT_FALSE(Reached("OPENED_TOMB"));
    // The same 0.5 s that the tomb's row in the table waits for its clip.
    world.StepSeconds(0.5);
    EXPECT_FALSE(Animating());
    Tap("TombLid/TombOpening/TombLid");
    EXPECT_TRUE(Reached("OPENED_TOMB"));

    // With the marker stored the board is open from the start, so the tap counts without any wait.
    Enter("Cockpit", {{"UNSCREWED_LEFT_NUT", "UNSCREWED_RIGHT_NUT"}, {{"open bar from right board", "DONE"}}, {}});
    Tap("RightBoard/BoardLoose/BoardLoose");
    EXPECT_TRUE(Reached("OPENED_RIGHT_BOARD"));
}

TEST_F(DesertOneShotProps, TheRunningHelicopterHoistsTheStonesAwayInSight) {
    Enter("Pyramid", {{"STARTED_HELICOPTER"}, {{"desert blocking stones", "Reached"}}, {}});
    auto& stones = *Object("StonesSpot/StonesLifted/Stones").GetComponent<Engine::SpriteRenderer>();
    // Taken before the stones have risen, as the height that the end of the clip is measured
    // against.
    const float restingY = stones.GetTransform().Position().y;
    EXPECT_GT(stones.GetColor().a, 0.9f);  // still there once the room has faded in
    EXPECT_TRUE(Animating());
    world.StepSeconds(1.9);
    EXPECT_FALSE(Animating());
    // The stones are not removed: they end transparent and more than one unit higher, still
    // reachable through the same renderer.
    EXPECT_LT(stones.GetColor().a, 0.01f);
    EXPECT_GT(stones.GetTransform().Position().y, restingY + 1);
}

TEST_F(DesertOneShotProps, TheFallingUrnHidesItsPickupUntilItHasFallen) {
    Enter("Gallery", {{"SOLVED_ROTATION_BLOCKS"}, {}, {}});
    auto& mask = *Object("UrnSpot/UrnFalling/PickupMask").GetComponent<Engine::SpriteMask>();
    world.Step();
    EXPECT_TRUE(mask.Enabled());  // the fall (0.6 s) ended within the entry fade
    const float fallenAt = Object("UrnSpot/UrnFalling/Urn").GetTransform().Position().y;
    // The urn hangs on its spot before the fall, so lying at least 1.5 below it proves that the
    // clip moved it.
    EXPECT_LT(fallenAt, Object("UrnSpot").GetTransform().Position().y - 1.5f);

    // A later visit shows it where it fell, without playing the fall again.
    Enter("Gallery", {{"SOLVED_ROTATION_BLOCKS"}, {{"desert gallery urn", "DONE"}}, {}});
    // Looked up again, since the mask found earlier belongs to the room of the first visit.
    EXPECT_TRUE(Object("UrnSpot/UrnFalling/PickupMask").GetComponent<Engine::SpriteMask>()->Enabled());
    EXPECT_FALSE(Object("UrnSpot/UrnFalling/Urn").GetComponent<Engine::Animator>()->WasTriggerSet("Fall"));
    // Half a second would show an urn that falls again or that its idle clip carries back up.
    world.StepSeconds(0.5);
    EXPECT_NEAR(Object("UrnSpot/UrnFalling/Urn").GetTransform().Position().y, fallenAt, 1e-3);
}

TEST_F(DesertOneShotProps, TheFireWithItsMarkerStoredIdlesEvenBeforeItsCheckpoint) {
    Enter("MummyRoom");
    EXPECT_FALSE(Object("TorchFire").GetComponent<Engine::Animator>()->WasTriggerSet("Fire"));
    // Without SOLVED_VASES the fire neither plays nor stores, so a later visit can still light it
    // for the first time.
    EXPECT_FALSE(Stored("desert mummy torch fire"));
    Enter("MummyRoom", {{}, {{"desert mummy torch fire", "DONE"}}, {}});
    EXPECT_TRUE(Object("TorchFire").GetComponent<Engine::Animator>()->WasTriggerSet("Idle"));
}

TEST_F(DesertOneShotProps, OnlyTheFirstBulbStoresTheBulbsMarker) {
    Enter("CentreBoard", {{"STARTED_HELICOPTER"}, {}, {}});
    // The bulbs use different triggers, Change for Bulb1 and Rotate for Bulb2, so each is asked
    // for its own.
    EXPECT_TRUE(Object("Bulbs/BulbsLit/Bulb1").GetComponent<Engine::Animator>()->WasTriggerSet("Change"));
    EXPECT_EQ(Stored("desert centre board bulbs"), "DONE");
    Enter("CentreBoard", {{"STARTED_HELICOPTER"}, {}, {}});
    EXPECT_TRUE(Object("Bulbs/BulbsLit/Bulb2").GetComponent<Engine::Animator>()->WasTriggerSet("Rotate"));
}

TEST_F(DesertOneShotProps, TheLeftEyeDoorShowsUntilTheBarrierIsRaised) {
    Enter("SphinxLeftEye");
    EXPECT_TRUE(Object("StoneDoor").GetComponent<Engine::SpriteRenderer>()->Enabled());
    Enter("SphinxLeftEye", {{}, {{"Pyramid Raise Barrier Near Camel", "DONE"}}, {}});
    // The door's object stays in the room and only its renderer is switched off, so Object still
    // finds it.
    EXPECT_FALSE(Object("StoneDoor").GetComponent<Engine::SpriteRenderer>()->Enabled());
}

TEST_F(DesertOneShotProps, TheCamelBlinks) {
    // Seeded before the room is entered, so that the random waits are the same in every run and
    // ten seconds are known to hold a blink.
    Engine::Random::Seed(7);
    Enter("Oasis");
    world.StepSeconds(10);
    EXPECT_TRUE(Object("CamelResting/CamelResting/Eyes").GetComponent<Engine::Animator>()->WasTriggerSet("Blink"));
}

}  // namespace
