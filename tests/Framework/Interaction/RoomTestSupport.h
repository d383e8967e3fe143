#pragma once

#include "tests/Framework/StoryRoomTestSupport.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/AssetCache.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Json.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTypes.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Audio/SoundTypes.h"
#include "Framework/Checkpoints/CheckpointTypes.h"
#include "Framework/Hud/StoryTexts/StoryTextTypes.h"
#include "Framework/Interaction/InteractionTypes.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Scenes/PictureNavigatorScene.h"

#include <memory>
#include <optional>
#include <string>

// A headless world with a small Home story of its own: three room scenes (Hall and Study share
// their music, Attic has none of its own), two checkpoints, two items, texts in four languages,
// and a main camera for taps. Tests enter a room scene the way the scene flow does, through the
// game controller.
class RoomTest : public StoryRoomTest {
protected:
    void SetUp() override {
        Game::ProviderRegistry::ResetAll();
        Engine::RegisterRenderTypes();
        Engine::RegisterAudioTypes();
        Engine::RegisterUiTypes();
        Engine::RegisterAnimationTypes();
        auto& registry = Engine::TypeRegistry::Instance();
        Game::RegisterCheckpointTypes(registry);
        Game::RegisterSoundTypes(registry);
        Game::RegisterStoryTextTypes(registry);
        Game::RegisterInteractionTypes(registry);

        SetStoryFile("rooms", R"({"scenes": [
            {"name": "Hall", "sceneName": "HomeHall", "right": "Study"},
            {"name": "Study", "sceneName": "HomeStudy", "left": "Hall", "top": "Attic"},
            {"name": "Attic", "sceneName": "HomeAttic", "bottom": "Study"}]})");
        SetStoryFile("checkpoints", R"({"checkpoints": [
            {"name": "KEY_TAKEN", "required": []},
            {"name": "DOOR_OPENED", "required": ["KEY_TAKEN"]},
            {"name": "STORY_END", "required": ["DOOR_OPENED"]}]})");
        SetStoryFile("items", R"({"items": [
            {"name": "Key", "path": "Scenes/Items/Key"}, {"name": "Candle", "path": "Scenes/Items/Candle"}]})");
        SetStoryFile("soundtracks", R"({"global_soundtrack": "Music/Attic", "rooms": [
            {"room_name": "Hall", "default_soundtrack": "Music/Calm",
             "conditionals": [{"checkpoint_name": "KEY_TAKEN", "soundtrack": "Music/Warm"}]},
            {"room_name": "Study", "default_soundtrack": "Music/Calm",
             "conditionals": [{"checkpoint_name": "KEY_TAKEN", "soundtrack": "Music/Warm"}]}]})");
        SetStoryFile("languages", R"({"texts": [
            {"key": "NOTE", "languages": {"english": "Hello", "romanian": "Bună", "german": "Grüße", "french": "Salut"}},
            {"key": "DOOR", "languages": {"english": "Locked", "romanian": "Încuiat", "german": "Zu", "french": "Fermé"}}]})");
        SetStoryFile("hints", R"({"hints": []})");
        SetStoryFile("starting_rooms", R"({"starting_rooms": []})");
        SetStoryFile("character_stages", R"({"stages": []})");
        SetStoryFile("achievements", R"({"achievements": []})");

        pointer.CreateMainCamera();
    }

    void TearDown() override {
        // Free the scene while the services it points into still exist, then drop the services.
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }

    static void EnterRoom(const std::string& name) { Controller().SetCurrentScene(RoomScene(name)); }
    static void EnterHub() { Controller().SetCurrentScene(std::make_shared<Game::PictureNavigatorScene>()); }

    static Game::EnvironmentStorage& Environment() { return *Controller().EnvironmentStorage(); }

    // An object with a box collider of 1 x 1 at (x, y), which taps reach.
    Engine::GameObject& TappableObject(const std::string& name, float x = 0, float y = 0) {
        auto& object = world.CreateObject(name);
        object.GetTransform().SetPosition({x, y, 0});
        object.AddComponent<Engine::BoxCollider2D>();
        return object;
    }

    // An object with an audio source holding a clip of that length and a sound manager.
    Game::SoundManager& Sound(const std::string& name, bool canRepeat = true, const std::string& key = "",
                              float clipLength = 2.0f) {
        auto& object = world.CreateObject(name);
        auto& source = object.AddComponent<Engine::AudioSource>();
        source.SetClip(std::make_shared<Engine::AudioClip>(name, clipLength));
        auto& sound = object.AddComponent<Game::SoundManager>();
        sound.CanRepeat = canRepeat;
        sound.environmentKey = key;
        return sound;
    }
    static bool IsPlaying(const Game::SoundManager& sound) { return sound.audioSource()->IsPlaying(); }

    // The authored story panel: "Story Panel" (tagged) / "Panel" (inactive) / "Text".
    Engine::Text& StoryPanel() {
        auto& parent = world.CreateObject("Story Panel");
        parent.SetTag("Story Panel");
        auto& panel = parent.CreateChild("Panel");
        auto& text = panel.CreateChild("Text").AddComponent<Engine::Text>();
        panel.SetActive(false);
        return text;
    }
    Engine::GameObject& PanelObject() const { return *world.FindAny("Story Panel/Panel"); }

    // The text of a save file of the Home story ("" when there is none).
    std::string SaveFile(const std::string& fileName) const {
        return Engine::Files::Read(Engine::Paths::PersistentDataPath() / Chapter / Story / fileName).value_or("");
    }
};
