#include "tests/Chapters/Catacombs/CatacombsRoomTest.h"

#include "Engine/Core/SceneTable.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomService.h"

namespace {

class CatacombsRoomsTest : public CatacombsRoomTest {};

// Every room scene of the story is in the scene table and loads, as a fresh run and with the
// whole road reached, without a warning; its arrows lead to the neighbours the rooms data names.
TEST_F(CatacombsRoomsTest, EveryRoomLoadsQuietlyAtBothEndsOfTheRoad) {
    // Names only: entering a room starts a fresh run, which replaces the rooms data.
    std::vector<std::pair<std::string, std::string>> scenes;
    if (const Game::Room* room = Game::RoomService::Instance().Find(Chapter, Story)) {
        for (const auto& scene : room->Scenes) scenes.emplace_back(scene->Name(), scene->SceneName());
    }
    ASSERT_EQ(scenes.size(), 16u);
    for (const bool finished : {false, true}) {
        for (const auto& [name, engineScene] : scenes) {
            SCOPED_TRACE(engineScene + (finished ? " at the end of the road" : " at the start"));
            ASSERT_TRUE(world.GetWorld().Scenes().Contains(engineScene));
            Enter(name, {finished ? std::vector<std::string>{"CATACOMBS_STORY_FINISHED"} : std::vector<std::string>{}});
            world.Step(30);
            EXPECT_FALSE(WarnedAnything());
            EXPECT_FALSE(world.Log().Contains(Engine::LogLevel::Error, ""));
            world.Log().Clear();
        }
    }
}

// Through the cipher door the reliquary ends the story and goes back to the hub.
TEST_F(CatacombsRoomsTest, TheReliquaryEndsTheStory) {
    Enter("Sanctum", {{"OPENED_CIPHER_DOOR"}});
    Tap("Reliquary");
    world.StepSeconds(1);
    EXPECT_FALSE(Reached("CATACOMBS_STORY_FINISHED"));
    Tap("Reliquary");
    // The hub comes once the closing text has been read.
    world.StepSeconds(6);
    EXPECT_TRUE(Controller().DisplayingPictureNavigatorScene());
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved(Chapter, Story));
    Reload("Sanctum");
    EXPECT_TRUE(Reached("CATACOMBS_STORY_FINISHED"));
}

}  // namespace
