/*
 * Checks how the checkpoints a player has reached choose a room's soundtrack and the scene a story
 * starts in. The fixture stores one set of home story data, and the services are fetched from
 * their providers only when a test first needs them. A test then sets the progress with ReachOnly
 * and asks the same services again, so the answers must follow the current progress. In both
 * tables the last entry in file order whose checkpoint is reached decides.
 */
#include "GameStateTestSupport.h"

#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameController/Rooms/RoomService.h"
#include "GameController/Soundtracks/SoundtrackProviders.h"
#include "GameController/StartingRooms/StartingRoomProviders.h"

#include <string>
#include <vector>

namespace {

class SoundtrackStartingRoomTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // The c checkpoints drive the soundtracks and the k checkpoints the starting rooms, so the
        // two tables do not disturb each other. None requires another, which lets a case reach
        // them alone or in either order.
        SetDataFile("Data/Chapter7/HomeStory/checkpoints", R"({"checkpoints": [
            {"name": "c1", "required": []}, {"name": "c2", "required": []}, {"name": "c3", "required": []},
            {"name": "k1", "required": []}, {"name": "k2", "required": []}
        ]})");
        SetDataFile("Data/Chapter7/HomeStory/rooms", R"({"scenes": [
            {"name": "Hall", "sceneName": "HomeHall"}, {"name": "S1", "sceneName": "HomeS1"},
            {"name": "S2", "sceneName": "HomeS2"}
        ]})");
        // The checkpoint "missing" is not in the list above, so X must never be chosen. S2 has no
        // soundtrack entry at all.
        SetDataFile("Data/Chapter7/HomeStory/soundtracks", R"({"global_soundtrack": "Music/home", "rooms": [
            {"room_name": "Hall", "default_soundtrack": "A", "conditionals": [
                {"checkpoint_name": "c1", "soundtrack": "B"},
                {"checkpoint_name": "c2", "soundtrack": "C"},
                {"checkpoint_name": "missing", "soundtrack": "X"},
                {"checkpoint_name": "c3", "soundtrack": "D"}]},
            {"room_name": "S1", "default_soundtrack": "Quiet"}
        ]})");
        SetDataFile("Data/Chapter7/HomeStory/starting_rooms", R"({"starting_rooms": [
            {"checkpoint_name": "k1", "scene_name": "S1"},
            {"checkpoint_name": "k2", "scene_name": "S2"}
        ]})");
        // Names the home story so that its data set above stays in place while the other stories
        // get empty files.
        for (const char* file : {"checkpoints", "rooms", "soundtracks", "starting_rooms"}) SetEmptyStoryFiles(file, "HomeStory");
        SetEmptyStoryFiles("achievements");
    }

    Game::SoundtrackService& Soundtracks() {
        return *Game::SoundtrackServiceProvider::Instance().GetInstance("Chapter7", "HomeStory");
    }
    // Fetched on call and not in SetUp, so that a test can still replace the starting rooms data
    // before it is first read.
    Game::StartingRoomService& StartingRooms() {
        return *Game::StartingRoomServiceProvider::Instance().GetInstance("Chapter7", "HomeStory");
    }
    Game::PlayerProgressService& Progress() {
        return *Game::PlayerProgressServiceProvider::Instance().GetInstance("Chapter7", "HomeStory");
    }
    // Starts from no progress, so the cases of a table do not add up. The names must be in the
    // checkpoints data, as the result of Find is passed on unchecked.
    void ReachOnly(const std::vector<std::string>& names) {
        Progress().Reset();
        auto* checkpoints = Game::CheckpointServiceProvider::Instance().GetInstance("Chapter7", "HomeStory");
        for (const auto& name : names) Progress().ReachCheckpoint(checkpoints->Find(name));
    }
    // Gives the room's own shared object, so comparing it with a starting room compares identity
    // and not just names.
    std::shared_ptr<Game::RoomScene> Scene(const std::string& name) {
        return Game::RoomService::Instance().Find("Chapter7", "HomeStory")->FindSceneByName(name);
    }
};

TEST_F(SoundtrackStartingRoomTest, TheTableIsReadInFileOrder) {
    auto& soundtracks = Soundtracks();
    EXPECT_EQ(soundtracks.GlobalSoundtrackResource(), "Music/home");
    EXPECT_EQ(soundtracks.SoundtrackDataPerRoom().Size(), 2u);
    ASSERT_NE(soundtracks.Find("S1"), nullptr);
    EXPECT_TRUE(soundtracks.Find("S1")->Conditionals.empty());
    // The entry with the unknown checkpoint is kept and counts among the four.
    EXPECT_EQ(soundtracks.Find("Hall")->Conditionals.size(), 4u);
    EXPECT_EQ(soundtracks.Find("Hall")->Conditionals[1].SoundtrackResource, "C");
    EXPECT_EQ(soundtracks.Find("S2"), nullptr);
    EXPECT_EQ(Game::SoundtrackServiceProvider::Instance()
                  .GetInstance("Chapter8", "CatacombsStory")
                  ->GlobalSoundtrackResource(),
              "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

// With c1 and c2 reached, both B and C apply and C wins because it is listed later. With c3
// reached as well, D wins, and the unmatched entry just before it changes nothing.
TEST_F(SoundtrackStartingRoomTest, TheLastReachedConditionalSoundtrackWins) {
    struct Case {
        std::vector<std::string> reached;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{}, "A"},
        {{"c1"}, "B"},
        {{"c2"}, "C"},
        {{"c1", "c2"}, "C"},
        // Reached earlier in play, listed later in the file: the file order decides.
        {{"c2", "c1"}, "C"},
        {{"c1", "c3"}, "D"},
        {{"c3", "c1", "c2"}, "D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reached.size() << " reached, expecting " << c.expected);
        ReachOnly(c.reached);
        EXPECT_EQ(Soundtracks().GetSoundtrackPathForRoom(*Soundtracks().Find("Hall")), c.expected);
    }
    // The checkpoints of the last case are still reached here, but S1 has no conditionals and
    // keeps its default.
    EXPECT_EQ(Soundtracks().GetSoundtrackPathForRoom(*Soundtracks().Find("S1")), "Quiet");
}

// Priority is the place in the file: k2 is listed after k1, so S2 wins in whichever order the two
// are reached. Reaching only c1, which has no entry here, gives no scene.
TEST_F(SoundtrackStartingRoomTest, TheHighestPriorityReachedStartingRoomWins) {
    struct Case {
        std::vector<std::string> reached;
        std::string expected;  // "" for none
    };
    const std::vector<Case> cases = {
        {{}, ""}, {{"k1"}, "S1"}, {{"k2"}, "S2"}, {{"k1", "k2"}, "S2"}, {{"k2", "k1"}, "S2"}, {{"c1"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reached.size() << " reached, expecting '" << c.expected << "'");
        ReachOnly(c.reached);
        auto scene = StartingRooms().GetStartingRoom();
        EXPECT_EQ(scene ? scene->Name() : "", c.expected);
        // The name alone would also fit a copy; this demands the very scene the room holds.
        if (scene) {
            EXPECT_EQ(scene, Scene(c.expected));
        }
    }
}

TEST_F(SoundtrackStartingRoomTest, StartingRoomsWithUnknownNamesAreReported) {
    // Replaces the data of SetUp and must come before the first call of StartingRooms.
    SetDataFile("Data/Chapter7/HomeStory/starting_rooms", R"({"starting_rooms": [
        {"checkpoint_name": "k1", "scene_name": "S1"},
        {"checkpoint_name": "ghost", "scene_name": "S2"},
        {"checkpoint_name": "k2", "scene_name": "Cellar"}
    ]})");
    // The entry of k2 applies as the later one although its scene Cellar does not exist. The
    // search does not fall back to k1 and S1, so the result is null.
    ReachOnly({"k1", "k2"});
    // The entry that applies names no room scene: the story then starts at its first scene.
    EXPECT_EQ(StartingRooms().GetStartingRoom(), nullptr);
    ReachOnly({"k1"});
    EXPECT_EQ(StartingRooms().GetStartingRoom(), Scene("S1"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "ghost"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Cellar"));
}

}  // namespace
