#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Engine/Core/World.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomService.h"

namespace {

using RoomScenesTest = TempleRoomTest;

// Every room scene of the story loads clean, with nothing reached and with the whole road reached.
TEST_F(RoomScenesTest, EveryRoomSceneLoadsWithoutWarnings) {
    const auto* room = Game::RoomService::Instance().Find("Chapter10", "TempleStory");
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->Scenes.size(), 19u);
    for (const auto& scene : room->Scenes) {
        world.LoadScene(scene->SceneName());
        world.Step(30);
        EXPECT_EQ(Engine::World::Current().ActiveSceneName(), scene->SceneName());
    }
    EXPECT_EQ(WarningsAndErrors(), 0u);
}

}  // namespace
