#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Chapters/Chapter10/Stories/TempleStory/Bells/TempleBell.h"
#include "Chapters/Chapter10/Stories/TempleStory/Bells/TempleBellRoot.h"
#include "Engine/Core/World.h"

namespace {

using Game::BellDoorState;
using Game::TempleBell;
using Game::TempleBellDoor;

constexpr const char* Puzzle = "BellPuzzle/";

class BellsTest : public TempleRoomTest {
protected:
    static Seed CageOpen(std::map<std::string, std::string> stored = {}) {
        return {{"OPENED_LEAVES", "PICKED_UP_HAMMER", "SOLVED_PATH_BOARD", "OPENED_BELL_CAGE"}, stored, {}};
    }
    TempleBell& Bell(int n) { return Get<TempleBell>(std::string(Puzzle) + "Bells/Bell" + std::to_string(n)); }
    BellDoorState Door(const std::string& name) { return Get<TempleBellDoor>(std::string(Puzzle) + "Doors/" + name).CurrentState(); }
    size_t BadEntryWarnings() const {
        size_t count = 0;
        for (const auto& entry : world.Log().Entries()) {
            count += entry.level == Engine::LogLevel::Warning && entry.message.find("which do not exist") != std::string::npos;
        }
        return count;
    }
    void Ring(int n) {
        Tap(std::string(Puzzle) + "Bells/Bell" + std::to_string(n));
        ASSERT_TRUE(StepUntil([&] { return !Bell(n).IsAnimating(); }));
    }
};

// Rings count in pairs, in order: a reversed or mixed pair is forgotten; (1, 2) opens the small
// door with the match box behind it, (3, 4) the large one.
TEST_F(BellsTest, PairsRungInOrderOpenEachDoor) {
    Enter("BellTower", CageOpen());
    EXPECT_EQ(Door("SmallBellDoor"), BellDoorState::CLOSED);
    for (int bell : {2, 1, 1, 3}) Ring(bell);
    EXPECT_EQ(Door("SmallBellDoor"), BellDoorState::CLOSED);
    EXPECT_EQ(Door("LargeBellDoor"), BellDoorState::CLOSED);
    EXPECT_EQ(Get<Game::TempleBellRoot>("BellPuzzle").PendingRings(), 0u);

    Ring(1);
    Ring(2);
    EXPECT_EQ(Door("SmallBellDoor"), BellDoorState::OPENED);
    EXPECT_TRUE(Find("BellPuzzle/Doors/SmallBellDoor/Opened").ActiveSelf());
    EXPECT_EQ(Stored("SmallBellDoor"), "OPENED");
    EXPECT_TRUE(HasReached("RANG_SMALL_BELLS"));
    EXPECT_FALSE(HasReached("RANG_BELLS"));
    Step(2);
    Tap("MatchBoxPickup/MatchBoxPickup/MatchBox");
    ASSERT_TRUE(StepUntil([&] { return Owns("MatchBox"); }));

    Ring(3);
    Ring(4);
    EXPECT_EQ(Door("LargeBellDoor"), BellDoorState::OPENED);
    EXPECT_TRUE(HasReached("RANG_BELLS"));
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

// A tap on a swinging bell is ignored, so the pair counts it once; a stored door (any text)
// starts open; the bells stay hidden until the cage is open.
TEST_F(BellsTest, ASwingingBellCountsOnceAndStoredDoorsStartOpen) {
    Enter("BellTower", {{"OPENED_LEAVES", "PICKED_UP_HAMMER"}, {}, {}});
    EXPECT_EQ(ShippedRoomTest::Find("BellPuzzle/Bells"), nullptr);
    EXPECT_NE(ShippedRoomTest::Find("BellPuzzle/Doors/SmallBellDoor"), nullptr);

    Enter("BellTower", CageOpen({{"LargeBellDoor", "yes"}}));
    EXPECT_EQ(Door("LargeBellDoor"), BellDoorState::OPENED);
    EXPECT_EQ(Door("SmallBellDoor"), BellDoorState::CLOSED);

    Tap("BellPuzzle/Bells/Bell3");
    Tap("BellPuzzle/Bells/Bell3");
    ASSERT_TRUE(StepUntil([&] { return !Bell(3).IsAnimating(); }));
    EXPECT_EQ(Get<Game::TempleBellRoot>("BellPuzzle").PendingRings(), 1u);
    Ring(4);
    EXPECT_TRUE(HasReached("RANG_BELLS"));
}

// A rule table entry naming a checkpoint or a rule that does not exist is warned about once and
// skipped; the good entries still work.
TEST_F(BellsTest, ARuleTableEntryOutOfRangeIsWarnedAboutAndSkipped) {
    Enter("BellTower", CageOpen());
    // A second bell board over the shipped bells, set up as a careless author might.
    auto& board = world.CreateObject("DamagedBellBoard");
    auto& root = board.AddComponent<Game::TempleBellRoot>();
    const auto& shipped = Get<Game::TempleBellRoot>("BellPuzzle");
    root.bells = shipped.bells;
    root.rules = shipped.rules;
    root.checkpointNames = shipped.checkpointNames;
    root.doorCheckpoints = {{5, 0}, {1, 7}, {-1, 0}, {0, 0}};
    Step();
    EXPECT_EQ(BadEntryWarnings(), 3u);
    Ring(1);
    Ring(2);
    EXPECT_TRUE(HasReached("RANG_SMALL_BELLS"));
    EXPECT_EQ(BadEntryWarnings(), 3u);
}

}  // namespace
