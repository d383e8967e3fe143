#pragma once

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiTypes.h"
#include "Framework/Checkpoints/CheckpointTypes.h"
#include "Framework/Navigation/NavigationTypes.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/RoomService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A headless world with the Home story replaced by a small test room:
//
//   Library <- Hall -> Study        Hall's engine scene "TestHall" also shows Attic, so a move
//               |  ^                 between the two loads nothing.
//           Cellar Attic
//
// with the checkpoints KEY_FOUND -> DOOR_OPENED -> GEM_SET. The room's engine scenes are the
// scene file Scenes/TestRoom.json beside this header; load one with EnterScene.
class RoomSceneTest : public ::testing::Test {
protected:
    static constexpr const char* Chapter = "Chapter7";
    static constexpr const char* Story = "HomeStory";
    static constexpr const char* TestRoomScene = "tests/Framework/Navigation/Scenes/TestRoom";

    RoomSceneTest() : pointer(world) {
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Game::ProviderRegistry::ResetAll();
        Engine::RegisterRenderTypes();
        Engine::RegisterUiTypes();
        Engine::RegisterAnimationTypes();
        Game::RegisterNavigationTypes(Engine::TypeRegistry::Instance());
        Game::RegisterCheckpointTypes(Engine::TypeRegistry::Instance());
        SetStoryFile("rooms", R"({"scenes": [
            {"name": "Hall", "sceneName": "TestHall", "left": "Library", "right": "Study", "top": "Attic", "bottom": "Cellar"},
            {"name": "Library", "sceneName": "TestLibrary", "right": "Hall"},
            {"name": "Study", "sceneName": "TestStudy", "left": "Hall"},
            {"name": "Attic", "sceneName": "TestHall", "bottom": "Hall"},
            {"name": "Cellar", "sceneName": "TestCellar", "top": "Hall"}]})");
        SetStoryFile("checkpoints", R"({"checkpoints": [
            {"name": "KEY_FOUND", "required": []},
            {"name": "DOOR_OPENED", "required": ["KEY_FOUND"]},
            {"name": "GEM_SET", "required": ["DOOR_OPENED"]}]})");
        SetStoryFile("hints", R"({"hints": [
            {"checkpoint": "KEY_FOUND", "key": "HINT_KEY", "sceneName": "Hall"},
            {"checkpoint": "DOOR_OPENED", "key": "HINT_DOOR", "sceneName": "Study"}]})");
        SetStoryFile("character_stages", R"({"stages": [
            {"key": "CAT_SLEEPING"}, {"key": "CAT_AWAKE", "checkpoint": "DOOR_OPENED"}]})");
        SetStoryFile("soundtracks", R"({"global_soundtrack": "", "rooms": []})");
        SetStoryFile("starting_rooms", R"({"starting_rooms": []})");
        SetStoryFile("items", R"({"items": []})");
        SetStoryFile("achievements", R"({"achievements": []})");
        for (const char* scene : {"TestHall", "TestLibrary", "TestStudy", "TestCellar"}) {
            world.GetWorld().Scenes().Register(scene, TestRoomScene);
        }
    }

    ~RoomSceneTest() override { Game::ProviderRegistry::ResetAll(); }

    void SetStoryFile(const std::string& name, std::string json) {
        world.SetResource(std::string("Data/") + Chapter + "/" + Story + "/" + name, std::move(json));
    }

    static Game::GameController& Controller() { return Game::GameController::Instance(); }
    static std::shared_ptr<Game::RoomScene> RoomScene(const std::string& name) {
        return Game::RoomService::Instance().Find(Chapter, Story)->FindSceneByName(name);
    }
    static std::string CurrentRoomSceneName() {
        auto current = Controller().CurrentRoomScene();
        return current ? current->Name() : "<none>";
    }
    static void Reach(const std::string& checkpoint) {
        Game::PlayerProgressService& progress = *Controller().PlayerProgressService();
        progress.ReachCheckpoint(Controller().CheckpointService()->Find(checkpoint));
    }

    // Loads an engine scene as the first of a run would be (no scene current yet) and steps one frame.
    void EnterScene(const std::string& engineScene) {
        world.LoadScene(engineScene);
        world.Step();
    }

    // Taps the centre of a UI element's rectangle through the pointer.
    void TapUi(const std::string& objectName) {
        Engine::GameObject* object = Engine::World::Current().Find(objectName);
        ASSERT_NE(object, nullptr) << objectName;
        auto* rect = object->GetComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << objectName;
        pointer.TapAt(rect->ScreenRect().Center());
    }

    bool Warned(const std::string& text) const { return world.Log().Contains(Engine::LogLevel::Warning, text); }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer;
};
