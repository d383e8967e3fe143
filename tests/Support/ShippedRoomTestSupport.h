#pragma once

// The fixture for tests of a story's shipped room scenes: the real data, scene files and scene
// table, every registered type, a player's earlier progress seeded through the game state, the
// real pointer.
//
//     #include "tests/Support/ShippedRoomTestSupport.h"
//
//     class HomeChestTest : public ShippedRoomTest {};
//
//     TEST_F(HomeChestTest, TheKeyOpensTheChest) {
//         // The player has picked the key up earlier (a checkpoint, an environment value, an item).
//         ASSERT_NO_FATAL_FAILURE(EnterRoom("HomeStory", "HallwayChest",
//             RoomProgress().Reached({"PICKED_UP_CHEST_KEY"}).Holding({"ChestKey"})));
//         TapUi("Hud/InventoryBar/Content/ItemContainer");   // select the key in the bar
//         Tap("Chest/ChestClosed/Lock");                     // a world object, by name or path
//         ASSERT_TRUE(StepUntil([&] { return Reached("OPENED_CHEST"); }));
//         ExpectNoWarnings();
//     }
//
// EnterRoom(story, roomScene, progress) takes the story's folder name ("HomeStory",
// "CatacombsStory", ...) and a room-scene name of its rooms data ("LivingRoom"). It reaches the
// checkpoints (in the order given), sets the environment-storage values and puts the items in
// the inventory through the story's services, which save them; then it starts a fresh run of
// the game state on that save folder (as a player returning to the game), makes the room scene
// current, loads its engine scene and lets its entry fade end. What the scene sees is therefore
// only what the save files hold. A later EnterRoom in the same test adds to that progress (the
// save folder is the test's own), as walking on to another room would.
//
// Then: Step / StepSeconds / StepUntil move time on; SetScreenSize picks the screen (before
// EnterRoom); Tap, TapAtWorld and Drag use the real
// pointer on world colliders (an object in front takes the tap, as on a phone); TapUi taps a UI
// element; Find / Get reach objects and components; Reached, Environment, HasItem read the game
// state; Log, Logged and ExpectNoWarnings read the log. On failure the fixture prints every
// warning and error of the test.

#include "Chapters/GameTypes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Render/Camera.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/UI/RectTransform.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomScene.h"
#include "GameController/Rooms/RoomService.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A player's earlier progress in one story, built with chained calls:
//     RoomProgress().Reached({"PICKED_UP_CHEST_KEY"}).Set("LIVING_ROOM_CURTAINS", "DONE").Holding({"ChestKey"})
struct RoomProgress {
    std::vector<std::string> checkpoints;                           // reached, in this order
    std::vector<std::pair<std::string, std::string>> environment;  // environment-storage keys and values
    std::vector<std::string> items;                                 // item names in the inventory

    RoomProgress& Reached(const std::vector<std::string>& names) {
        checkpoints.insert(checkpoints.end(), names.begin(), names.end());
        return *this;
    }
    RoomProgress& Set(std::string key, std::string value) {
        environment.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    RoomProgress& Holding(const std::vector<std::string>& names) {
        items.insert(items.end(), names.begin(), names.end());
        return *this;
    }
};

class ShippedRoomTest : public ::testing::Test {
protected:
    ShippedRoomTest() {
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Game::ProviderRegistry::ResetAll();
        Game::RegisterGameTypes();
    }

    ~ShippedRoomTest() override {
        if (HasFailure()) PrintWarnings();
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }

    // The room of a story by its folder name, from the real rooms data (nullptr when none).
    static Game::Room* FindRoom(const std::string& story) {
        for (const auto& [chapter, stories] : Game::RoomService::Instance().Rooms()) {
            for (const auto& [storyName, room] : stories) {
                if (storyName == story && room) return room.get();
            }
        }
        return nullptr;
    }

    // Seeds the progress, starts a fresh run of the game state and enters the room scene.
    void EnterRoom(const std::string& story, const std::string& roomScene, const RoomProgress& progress = {}) {
        ASSERT_NO_FATAL_FAILURE(StartRun(story, roomScene, progress));
        const std::string engineScene = Controller().CurrentRoomScene()->SceneName();
        world.LoadScene(engineScene);
        world.Step();
        ASSERT_EQ(Engine::World::Current().ActiveSceneName(), engineScene);
        world.StepSeconds(0.6);  // the entry fade
    }

    // The first half of EnterRoom: seeds the progress and starts a fresh run of the game state
    // with the room scene current, its engine scene not loaded yet.
    void StartRun(const std::string& story, const std::string& roomScene, const RoomProgress& progress = {}) {
        // A run of its own, so that entering another story than the last is no change of story.
        Restart();
        ASSERT_NO_FATAL_FAILURE(MakeCurrent(story, roomScene));
        auto& controller = Controller();
        for (const auto& name : progress.checkpoints) {
            const Game::Checkpoint* checkpoint = controller.CheckpointService()->Find(name);
            ASSERT_NE(checkpoint, nullptr) << "no checkpoint " << name << " in " << story;
            controller.PlayerProgressService()->ReachCheckpoint(checkpoint);
        }
        std::vector<std::string> keys, values;
        for (const auto& [key, value] : progress.environment) {
            keys.push_back(key);
            values.push_back(value);
        }
        if (!keys.empty()) controller.EnvironmentStorage()->Set(keys, values);
        for (const auto& name : progress.items) {
            const Game::ItemDefinition* item = controller.ItemDefinitionService()->Find(name);
            ASSERT_NE(item, nullptr) << "no item " << name << " in " << story;
            controller.InventoryService()->AddItem(item);
        }

        // A new run on the same save folder, as the game after a restart.
        Restart();
        ASSERT_NO_FATAL_FAILURE(MakeCurrent(story, roomScene));
        const std::string engineScene = Controller().CurrentRoomScene()->SceneName();
        ASSERT_TRUE(Engine::World::Current().Scenes().PathOf(engineScene).has_value())
            << engineScene << " is not in the scene table";
    }

    // The screen size in pixels for this and every later EnterRoom (4:3 is 1024 x 768).
    void SetScreenSize(int width, int height) {
        screenSize = {width, height};
        Engine::Screen::SetSize(width, height);
    }

    static Game::GameController& Controller() { return Game::GameController::Instance(); }
    static std::string ActiveScene() { return Engine::World::Current().ActiveSceneName(); }
    static std::string CurrentRoomSceneName() {
        auto current = Controller().CurrentRoomScene();
        return current ? current->Name() : "<none>";
    }

    void Step(int frames = 1) { world.Step(frames); }
    void StepSeconds(double seconds) { world.StepSeconds(seconds); }
    // Steps frames until the condition holds (true) or the time is over (false).
    bool StepUntil(const std::function<bool()>& condition, double seconds = 5) {
        for (double waited = 0; waited < seconds; waited += world.FrameTime()) {
            if (condition()) return true;
            world.Step();
        }
        return condition();
    }

    // An active object by name or path (a path may start at any object, e.g. "Hud/HintButton").
    Engine::GameObject* Find(const std::string& path) const {
        Engine::GameObject* object = world.FindAny(path);
        return object && object->ActiveInHierarchy() ? object : nullptr;
    }
    // A component of an active object, or nullptr.
    template <typename T>
    T* Get(const std::string& path) const {
        Engine::GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // A tap on the centre of the object's enabled collider, through the pointer; the tap goes to
    // whatever a real one there would reach. One frame is stepped after the press and one after
    // the release.
    void Tap(const std::string& path) {
        Engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << "no active object " << path;
        Engine::Collider2D* collider = LiveCollider(*object);
        ASSERT_NE(collider, nullptr) << path << " has no enabled collider";
        pointer.TapAtWorld(collider->GetBounds().center);
    }
    void TapAtWorld(const Engine::Vector3& point) { pointer.TapAtWorld(point); }
    // A drag from the centre of the object's collider to a world point (or to another object's
    // collider centre), in `steps` moves, a frame after each event.
    void Drag(const std::string& path, const Engine::Vector3& to, int steps = 6) {
        Engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << "no active object " << path;
        Engine::Collider2D* collider = LiveCollider(*object);
        ASSERT_NE(collider, nullptr) << path << " has no enabled collider";
        pointer.DragWorld(collider->GetBounds().center, to, steps);
    }
    void Drag(const std::string& path, const std::string& toPath, int steps = 6) {
        Engine::GameObject* target = Find(toPath);
        ASSERT_NE(target, nullptr) << "no active object " << toPath;
        Drag(path, target->GetTransform().Position(), steps);
    }
    // A tap on the centre of an active UI element's rectangle.
    void TapUi(const std::string& path) {
        Engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << "no active UI element " << path;
        ASSERT_TRUE(pointer.TapUi(*object)) << path;
    }

    static bool Reached(const std::string& checkpoint) { return Controller().PlayerProgressService()->HasReached(checkpoint); }
    static std::string Environment(const std::string& key) { return Controller().EnvironmentStorage()->Get(key, ""); }
    static bool HasItem(const std::string& item) { return Controller().InventoryService()->HasItem(item); }

    const Engine::LogCapture& Log() const { return world.Log(); }
    bool Logged(Engine::LogLevel level, const std::string& text) const { return world.Log().Contains(level, text); }
    // Fails listing every warning and error logged so far.
    void ExpectNoWarnings() const {
        std::string logged;
        for (const auto& entry : world.Log().Entries()) {
            if (entry.level >= Engine::LogLevel::Warning) logged += "\n  " + entry.message;
        }
        EXPECT_TRUE(logged.empty()) << "logged:" << logged;
    }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};

private:
    std::optional<std::pair<int, int>> screenSize;

    void Restart() {
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
        Engine::StoredSettings::ResetInstance();
        if (screenSize) Engine::Screen::SetSize(screenSize->first, screenSize->second);
    }

    void MakeCurrent(const std::string& story, const std::string& roomScene) {
        Game::Room* room = FindRoom(story);
        ASSERT_NE(room, nullptr) << "no story " << story << " in the rooms data";
        std::shared_ptr<Game::RoomScene> scene = room->FindSceneByName(roomScene);
        ASSERT_NE(scene, nullptr) << "no room scene " << roomScene << " in " << story;
        Controller().SetCurrentScene(scene);
        ASSERT_NE(Controller().PlayerProgressService(), nullptr);
    }

    static Engine::Collider2D* LiveCollider(Engine::GameObject& object) {
        for (Engine::Collider2D* collider : object.GetComponents<Engine::Collider2D>()) {
            if (collider->IsActiveAndEnabled()) return collider;
        }
        return nullptr;
    }

    void PrintWarnings() const {
        for (const auto& entry : world.Log().Entries()) {
            if (entry.level >= Engine::LogLevel::Warning) std::cerr << entry.message << '\n';
        }
    }
};
