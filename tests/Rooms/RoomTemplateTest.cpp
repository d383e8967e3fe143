/*
 * Builds a small story in memory and checks that a room scene made from the room template gets the
 * whole interface with the scene's own overrides on top. The fixture's constructor supplies the
 * story data and one scene; the test enters that room, finds objects by hierarchy path and
 * compares what takes a tap before, during and after the sounds panel is open. The world and the
 * provider registry are shared static state, so the fixture clears them for the next test.
 */
#include "tests/Framework/StoryRoomTestSupport.h"

#include "Chapters/GameTypes.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Paths.h"
#include "Engine/UI/Text.h"
#include "GameController/Generics/ProviderRegistry.h"

#include <gtest/gtest.h>

namespace {

// A room scene of a test story built on the room template: only its own content and overrides.
class RoomTemplateTest : public StoryRoomTest {
protected:
    RoomTemplateTest() {
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Game::ProviderRegistry::ResetAll();
        Game::RegisterGameTypes();
        // Hall lies between Library and Study, which each point back to it. Only TestHall gets a
        // scene below, because the test enters no other room.
        SetStoryFile("rooms", R"({"scenes": [
            {"name": "Hall", "sceneName": "TestHall", "left": "Library", "right": "Study"},
            {"name": "Library", "sceneName": "TestLibrary", "right": "Hall"},
            {"name": "Study", "sceneName": "TestStudy", "left": "Hall"}]})");
        SetStoryFile("checkpoints", R"({"checkpoints": []})");
        SetStoryFile("items", R"({"items": []})");
        SetStoryFile("soundtracks", R"({"global_soundtrack": "", "rooms": []})");
        SetStoryFile("hints", R"({"hints": []})");
        SetStoryFile("starting_rooms", R"({"starting_rooms": []})");
        SetStoryFile("character_stages", R"({"stages": []})");
        SetStoryFile("achievements", R"({"achievements": []})");
        // The override keys are paths inside the template instance: one sets a sprite, one a text,
        // one switches an object off. Vase stands beside the instance, not in it, so it counts as
        // the room's own object, and its collider lets a raycast find it.
        world.AddScene("TestHall", R"({"objects": [
            {"id": "room", "template": "Scenes/Templates/Room/RoomScene",
             "overrides": {
               "Backdrop": {"components": [{"type": "SpriteRenderer", "fields": {"sprite": "Home/hallway"}}]},
               "RoomInterface/RoomTitle": {"components": [{"type": "Text", "fields": {"text": "Great Hall"}}]},
               "hud/HintButton": {"active": false}}},
            {"name": "Vase", "transform": {"position": [6, -3, 0]}, "components": [{"type": "BoxCollider2D"}]}]})");
    }

    ~RoomTemplateTest() override {
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }

    void TapUiAt(const std::string& path) {
        Engine::GameObject* object = world.FindAny(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(pointer.TapUi(*object)) << path;
    }

    // The raycast works in screen pixels, so the world point is converted first.
    static Engine::GameObject* TakerAt(const Engine::Vector3& worldPoint) {
        return Engine::InputSystem::Current().Raycast(Engine::Testing::PointerDriver::ToScreen(worldPoint));
    }
};

TEST_F(RoomTemplateTest, ATestRoomGetsTheWholeInterfaceWithItsOwnOverrides) {
    EnterScene("TestHall");
    world.StepSeconds(0.6);
    EXPECT_EQ(CurrentRoomSceneName(), "Hall");
    // Read at this point, the log covers entering the room and its first 0.6 seconds, not the taps
    // further down.
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning) + world.Log().Count(Engine::LogLevel::Error), 0u);

    // The overrides, and the parts of the template wired once.
    EXPECT_EQ(world.FindAny("Room/RoomInterface/RoomTitle")->GetComponent<Engine::Text>()->GetText(), "Great Hall");
    // The object still has to be found while inactive, otherwise this line would dereference null.
    EXPECT_FALSE(world.FindAny("Hud/HintButton")->ActiveInHierarchy());
    EXPECT_NE(world.FindAny("Hud/InventoryBar"), nullptr);
    EXPECT_NE(world.FindAny("Story Panel"), nullptr);
    EXPECT_NE(Engine::World::Current().FindWithTag("MainCamera"), nullptr);
    EXPECT_NE(Engine::World::Current().FindWithTag("ConditionalBuffer"), nullptr);
    EXPECT_NE(world.FindAny("Room/RoomInterface/Arrows/LeftArrow"), nullptr) << "an arrow per neighbour";
    EXPECT_NE(world.FindAny("Room/RoomInterface/Arrows/RightArrow"), nullptr);
    // Hall names a left and a right neighbour but no top one, so this arrow must be missing.
    EXPECT_EQ(world.FindAny("Room/RoomInterface/Arrows/TopArrow"), nullptr);
    ASSERT_NE(world.FindAny("Music Player"), nullptr);
    EXPECT_EQ(world.FindAny("Music Player")->GetTransform().Parent(), nullptr) << "the music player crosses scene loads alone";

    // The room's own object takes taps until the sounds panel opens; then the barrier does.
    const Engine::Vector3 vase{6, -3, 0};  // beside the panel
    // The same point is asked three times; this first answer shows that the vase is tappable at
    // all, without which the barrier check would prove little.
    EXPECT_EQ(TakerAt(vase), world.FindAny("Vase"));
    TapUiAt("Hud/SettingsMenu/SettingsButton");
    world.StepSeconds(0.5);
    TapUiAt("Hud/SettingsMenu/SoundsItem");
    world.Step();
    EXPECT_EQ(TakerAt(vase), world.FindAny("Room/ClickBarrier"));
    TapUiAt("Hud/SoundsPanel/ResumeButton");
    world.Step();
    // Closing the panel has to release the barrier again, or the room would stay untappable.
    EXPECT_EQ(TakerAt(vase), world.FindAny("Vase"));
}

}  // namespace
