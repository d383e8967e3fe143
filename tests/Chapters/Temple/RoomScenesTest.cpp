#include "tests/Chapters/Temple/TempleRoomFixture.h"

#include "Engine/Core/World.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomService.h"

namespace {

using RoomScenesTest = TempleRoomTest;

// Every room scene of the story loads clean, with nothing reached and with the whole road reached.
TEST_F(RoomScenesTest, EveryRoomSceneLoadsWithoutWarnings) {
    // Names first: every entry starts a fresh run of the game state.
    std::vector<std::string> names;
    const auto* room = Game::RoomService::Instance().Find("Chapter10", "TempleStory");
    ASSERT_NE(room, nullptr);
    for (const auto& scene : room->Scenes) names.push_back(scene->Name());
    ASSERT_EQ(names.size(), 19u);
    auto loadEvery = [&] {
        for (const auto& name : names) {
            Enter(name);
            Step(120);
            EXPECT_EQ(WarningsAndErrors(), 0u) << name;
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
