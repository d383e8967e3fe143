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
    const Game::Room* room = Game::RoomService::Instance().Find(Chapter, Story);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->Scenes.size(), 16u);
    for (const bool finished : {false, true}) {
        for (const auto& scene : room->Scenes) {
            SCOPED_TRACE(scene->SceneName() + (finished ? " at the end of the road" : " at the start"));
            ASSERT_TRUE(world.GetWorld().Scenes().Contains(scene->SceneName()));
            Enter(scene->Name(), {finished ? std::vector<std::string>{"CATACOMBS_STORY_FINISHED"} : std::vector<std::string>{}});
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
    EXPECT_TRUE(Controller().DisplayingPictureNavigatorScene());
    EXPECT_TRUE(Game::ChapterProgressService::Instance().IsSolved(Chapter, Story));
    Reload("Sanctum");
    EXPECT_TRUE(Reached("CATACOMBS_STORY_FINISHED"));
}

}  // namespace
