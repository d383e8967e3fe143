#pragma once

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Platform/System.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTypes.h"
#include "Framework/Audio/SoundTypes.h"
#include "Framework/Hud/HudTypes.h"
#include "Framework/Navigation/NavigationTypes.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/RoomScene.h"
#include "GameController/Rooms/RoomService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

// A headless world in which the Home story is a small test room, Hall -> Study (plus an Attic
// whose engine scene does not exist), with the checkpoints
//
//   KEY_FOUND -> DOOR_OPENED -> GEM_SET      and LAMP_LIT, which nothing requires,
//
// hints for KEY_FOUND (Hall), DOOR_OPENED (Study) and LAMP_LIT (Study), the items Key, Lamp
// and Coin (Coin's picture template is missing), and texts in the four languages. The room's
// engine scenes are Scenes/HudRoom.json beside this header: the hint button, the hint
// container and the inventory bar.
class HudTest : public ::testing::Test {
protected:
    static constexpr const char* Chapter = "Chapter7";
    static constexpr const char* Story = "HomeStory";
    static constexpr const char* HudRoomScene = "tests/Framework/Hud/Scenes/HudRoom";
    static constexpr int64_t StartTime = 1'700'000'000;

    HudTest() : pointer(world) {
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Game::ProviderRegistry::ResetAll();
        Engine::System::Reset();
        Engine::Clock::SetUtcNowOverride(StartTime);
        Engine::RegisterRenderTypes();
        Engine::RegisterAudioTypes();
        Engine::RegisterUiTypes();
        Engine::RegisterAnimationTypes();
        auto& registry = Engine::TypeRegistry::Instance();
        Game::RegisterNavigationTypes(registry);
        Game::RegisterSoundTypes(registry);
        Game::RegisterHudTypes(registry);

        SetStoryFile("rooms", R"({"scenes": [
            {"name": "Hall", "sceneName": "TestHudHall", "right": "Study", "top": "Attic"},
            {"name": "Study", "sceneName": "TestHudStudy", "left": "Hall"},
            {"name": "Attic", "sceneName": "TestHudAttic", "bottom": "Hall"}]})");
        SetStoryFile("checkpoints", R"({"checkpoints": [
            {"name": "KEY_FOUND", "required": []},
            {"name": "DOOR_OPENED", "required": ["KEY_FOUND"]},
            {"name": "GEM_SET", "required": ["DOOR_OPENED"]},
            {"name": "LAMP_LIT", "required": []}]})");
        SetStoryFile("hints", R"({"hints": [
            {"checkpoint": "KEY_FOUND", "key": "HINT_KEY", "sceneName": "Hall", "imageName": "hint_key"},
            {"checkpoint": "DOOR_OPENED", "key": "HINT_DOOR", "sceneName": "Study"},
            {"checkpoint": "LAMP_LIT", "key": "HINT_LAMP", "sceneName": "Study"}]})");
        SetStoryFile("items", R"({"items": [
            {"name": "Key", "path": "Tests/Items/Key"},
            {"name": "Lamp", "path": "Tests/Items/Lamp"},
            {"name": "Coin", "path": "Tests/Items/Missing"}]})");
        SetStoryFile("languages", R"({"texts": [
            {"key": "HINT_KEY", "languages": {"english": "Look under the mat.", "romanian": "Uită-te sub preș.",
                                              "german": "Schau unter die Matte.", "french": "Regarde sous le tapis."}},
            {"key": "HINT_DOOR", "languages": {"english": "The door opens.", "romanian": "Ușa se deschide.",
                                               "german": "Die Tür geht auf.", "french": "La porte s'ouvre."}},
            {"key": "HINT_LAMP", "languages": {"english": "Light the lamp.", "romanian": "Aprinde lampa.",
                                               "german": "Zünde die Lampe an.", "french": "Allume la lampe."}},
            {"key": "Key", "languages": {"english": "Key", "romanian": "Cheie", "german": "Schlüssel", "french": "Clé"}},
            {"key": "Lamp", "languages": {"english": "Lamp", "romanian": "Lampă", "german": "Lampe", "french": "Lampe"}},
            {"key": "Coin", "languages": {"english": "Coin", "romanian": "Monedă", "german": "Münze", "french": "Pièce"}}]})");
        SetStoryFile("character_stages", R"({"stages": []})");
        SetStoryFile("soundtracks", R"({"global_soundtrack": "", "rooms": []})");
        SetStoryFile("starting_rooms", R"({"starting_rooms": []})");
        SetStoryFile("achievements", R"({"achievements": []})");
        for (const char* picture : {"Key", "Lamp"}) {
            world.SetResource(std::string("Tests/Items/") + picture,
                              std::string(R"({"objects": [{"name": ")") + picture +
                                  R"(Picture", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
        }
        for (const char* scene : {"TestHudHall", "TestHudStudy"}) {
            world.GetWorld().Scenes().Register(scene, HudRoomScene);
        }
    }

    ~HudTest() override {
        Game::ProviderRegistry::ResetAll();
        Engine::System::Reset();
    }

    // A new run from no saves at all (for tables of cases within one test).
    void StartAfresh() {
        Game::ProviderRegistry::ResetAll();
        Engine::StoredSettings::ResetInstance();
        std::error_code ignored;
        std::filesystem::remove_all(world.PersistentPath(), ignored);
        std::filesystem::create_directories(world.PersistentPath());
    }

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
        Controller().PlayerProgressService()->ReachCheckpoint(Controller().CheckpointService()->Find(checkpoint));
    }
    static void SetTime(int64_t secondsAfterStart) { Engine::Clock::SetUtcNowOverride(StartTime + secondsAfterStart); }

    // Loads an engine scene as the first of a run (no scene current yet) and steps one frame.
    void EnterScene(const std::string& engineScene) {
        world.LoadScene(engineScene);
        world.Step();
    }

    Engine::GameObject& Object(const std::string& nameOrPath) const {
        Engine::GameObject* object = world.FindAny(nameOrPath);
        EXPECT_NE(object, nullptr) << nameOrPath;
        return *object;
    }
    template <typename T>
    T& Get(const std::string& nameOrPath) const {
        T* component = Object(nameOrPath).GetComponent<T>();
        EXPECT_NE(component, nullptr) << nameOrPath;
        return *component;
    }
    std::string TextOf(const std::string& nameOrPath) const { return Get<Engine::Text>(nameOrPath).GetText(); }

    // Taps the centre of a UI element through the pointer.
    void TapUi(Engine::GameObject& object) {
        pointer.TapAt(Engine::RectTransform::Require(object).ScreenRect().Center());
    }
    void TapUi(const std::string& nameOrPath) { TapUi(Object(nameOrPath)); }

    bool Warned(const std::string& text) const { return world.Log().Contains(Engine::LogLevel::Warning, text); }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer;
};
