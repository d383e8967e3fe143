/*
 * Gives the HUD tests a small world of their own. The constructor resets process-wide state,
 * registers the component types, and then writes the story's data files and item pictures, all
 * before a test body loads a scene. A test then enters a room, looks up interface objects by name
 * or path, and drives them through the pointer. The provider registry and the system state belong
 * to the whole process, not to the fixture, so they are reset both before and after each test.
 */
#pragma once

#include "tests/Framework/StoryRoomTestSupport.h"

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Platform/System.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTypes.h"
#include "Framework/Audio/SoundTypes.h"
#include "Framework/Hud/HudTypes.h"
#include "Framework/Navigation/NavigationTypes.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"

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
class HudTest : public StoryRoomTest {
protected:
    // Both rooms' engine scenes are registered to this one file, so Hall and Study have the same
    // interface objects under the same paths.
    static constexpr const char* HudRoomScene = "tests/Framework/Hud/Scenes/HudRoom";
    // The zero point for SetTime, in seconds. A fixed start makes elapsed times independent of the
    // machine's clock.
    static constexpr int64_t StartTime = 1'700'000'000;

    HudTest() {
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Game::ProviderRegistry::ResetAll();
        Engine::System::Reset();
        Engine::Clock::SetUtcNowOverride(StartTime);
        // Scenes and templates name their components as strings, such as "RectTransform" and
        // "Image" in the pictures below, so the types are registered before anything is loaded.
        Engine::RegisterRenderTypes();
        Engine::RegisterAudioTypes();
        Engine::RegisterUiTypes();
        Engine::RegisterAnimationTypes();
        auto& registry = Engine::TypeRegistry::Instance();
        Game::RegisterNavigationTypes(registry);
        Game::RegisterSoundTypes(registry);
        Game::RegisterHudTypes(registry);

        // Neighbours and hints refer to a room by its "name", while tests enter it by its
        // "sceneName": the room Hall is entered as TestHudHall.
        SetStoryFile("rooms", R"({"scenes": [
            {"name": "Hall", "sceneName": "TestHudHall", "right": "Study", "top": "Attic"},
            {"name": "Study", "sceneName": "TestHudStudy", "left": "Hall"},
            {"name": "Attic", "sceneName": "TestHudAttic", "bottom": "Hall"}]})");
        SetStoryFile("checkpoints", R"({"checkpoints": [
            {"name": "KEY_FOUND", "required": []},
            {"name": "DOOR_OPENED", "required": ["KEY_FOUND"]},
            {"name": "GEM_SET", "required": ["DOOR_OPENED"]},
            {"name": "LAMP_LIT", "required": []}]})");
        // Each "key" here is looked up among the texts below. Only the first hint has a picture,
        // and GEM_SET has no hint, so both kinds of gap are there to test.
        SetStoryFile("hints", R"({"hints": [
            {"checkpoint": "KEY_FOUND", "key": "HINT_KEY", "sceneName": "Hall", "imageName": "hint_key"},
            {"checkpoint": "DOOR_OPENED", "key": "HINT_DOOR", "sceneName": "Study"},
            {"checkpoint": "LAMP_LIT", "key": "HINT_LAMP", "sceneName": "Study"}]})");
        // An item's name is also the key of its text: the label for Key reads "Cheie" in Romanian.
        // Its path must match a resource set further down to have a picture.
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
        // The object's name gets a suffix, so the item Key shows an object called KeyPicture and a
        // test can tell the picture from the item. Coin is left out of the list on purpose.
        for (const char* picture : {"Key", "Lamp"}) {
            world.SetResource(std::string("Tests/Items/") + picture,
                              std::string(R"({"objects": [{"name": ")") + picture +
                                  R"(Picture", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
        }
        for (const char* scene : {"TestHudHall", "TestHudStudy"}) {
            world.GetWorld().Scenes().Register(scene, HudRoomScene);
        }
    }

    // A derived destructor runs before the base members are destroyed, so the providers are reset
    // while the test world still exists.
    ~HudTest() override {
        Game::ProviderRegistry::ResetAll();
        Engine::System::Reset();
    }

    // A new run from no saves at all (for tables of cases within one test).
    void StartAfresh() {
        // The services and the stored settings go first, so that no object made from the old files
        // carries its values into the new run. The folder is then made again, empty. A failed
        // removal is ignored through the error code, while a failure to create the folder throws.
        Game::ProviderRegistry::ResetAll();
        Engine::StoredSettings::ResetInstance();
        std::error_code ignored;
        std::filesystem::remove_all(world.PersistentPath(), ignored);
        std::filesystem::create_directories(world.PersistentPath());
    }

    // Counts from StartTime, not from the last call: SetTime(10) followed by SetTime(30) leaves
    // the clock at 1'700'000'030.
    static void SetTime(int64_t secondsAfterStart) { Engine::Clock::SetUtcNowOverride(StartTime + secondsAfterStart); }

    // Must find inactive objects too, since tests ask a hidden panel for its own active flag.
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

    // Taps the centre of a UI element (active or not) through the pointer.
    void TapUi(const Engine::GameObject& object) { EXPECT_TRUE(pointer.TapUi(object)) << object.Name(); }
    void TapUi(const std::string& nameOrPath) { TapUi(Object(nameOrPath)); }
};
