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
    auto loadEvery = [&] {
        for (const auto& scene : room->Scenes) {
            Enter(scene->Name());
            world.Step(120);
            EXPECT_EQ(WarningsAndErrors(), 0u) << scene->Name();
            world.Log().Clear();
        }
    };
    loadEvery();
    Seed everything;
    for (const auto& [name, checkpoint] : Controller().CheckpointService()->Checkpoints()) everything.reached.push_back(name);
    Enter("Gate", everything);
    loadEvery();
}

}  // namespace
