#pragma once

#include "tests/Framework/StoryRoomTestSupport.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/UI/UiTypes.h"
#include "Framework/Checkpoints/CheckpointTypes.h"
#include "Framework/Navigation/NavigationTypes.h"
#include "GameController/Generics/ProviderRegistry.h"

#include <string>

// A headless world with the Home story replaced by a small test room:
//
//   Library <- Hall -> Study        Hall's engine scene "TestHall" also shows Attic, so a move
//               |  ^                 between the two loads nothing.
//           Cellar Attic
//
// with the checkpoints KEY_FOUND -> DOOR_OPENED -> GEM_SET. The room's engine scenes are the
// scene file Scenes/TestRoom.json beside this header; load one with EnterScene.
class RoomSceneTest : public StoryRoomTest {
protected:
    static constexpr const char* TestRoomScene = "tests/Framework/Navigation/Scenes/TestRoom";

    RoomSceneTest() {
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
};
