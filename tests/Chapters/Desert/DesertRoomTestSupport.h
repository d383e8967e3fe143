#pragma once

#include "Chapters/GameTypes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Framework/Hud/Inventory/InventoryScrollViewBehaviour.h"
#include "Framework/Hud/Inventory/ItemBehaviour.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomScene.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

// The Desert story as it ships (scene table, room scenes, data), entered at one room scene with
// chosen earlier progress, and driven by the pointer.
class DesertRoomTest : public ::testing::Test {
public:
    struct Seed {
        std::vector<std::string> reached;
        std::map<std::string, std::string> environment;
        std::vector<std::string> items;
    };

protected:

    DesertRoomTest() {
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Game::ProviderRegistry::ResetAll();
        Game::RegisterGameTypes();
    }
    ~DesertRoomTest() override {
        if (HasFailure()) {
            for (const auto& entry : world.Log().Entries()) {
                if (entry.level >= Engine::LogLevel::Warning) std::cerr << entry.message << '\n';
            }
        }
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }

    static Game::GameController& Controller() { return Game::GameController::Instance(); }

    // Binds the story at that room scene, seeds the progress, then loads the room scene's engine scene.
    void Enter(const std::string& roomScene, const Seed& seed = {}) {
        if (Controller().CurrentRoom()) {
            auto scene = Controller().CurrentRoom()->FindSceneByName(roomScene);
            ASSERT_NE(scene, nullptr) << roomScene;
            Controller().SetCurrentScene(scene);
        } else {
            Controller().UnderstandInitialSceneContext("Desert" + roomScene);
        }
        ASSERT_EQ(CurrentRoomScene(), roomScene);
        for (const auto& name : seed.reached) Reach(name);
        for (const auto& [key, value] : seed.environment) Controller().EnvironmentStorage()->Set(key, value);
        for (const auto& item : seed.items) {
            const auto* definition = Controller().ItemDefinitionService()->Find(item);
            ASSERT_NE(definition, nullptr) << item;
            Controller().InventoryService()->AddItem(definition);
        }
        world.LoadScene("Desert" + roomScene);
        world.Step();
        world.StepSeconds(0.6);  // the entry fade
    }

    static std::string CurrentRoomScene() {
        auto current = Controller().CurrentRoomScene();
        return current ? current->Name() : "<none>";
    }
    static bool Reached(const std::string& checkpoint) {
        return Controller().PlayerProgressService()->HasReached(checkpoint);
    }
    static void Reach(const std::string& checkpoint) {
        const auto* found = Controller().CheckpointService()->Find(checkpoint);
        ASSERT_NE(found, nullptr) << checkpoint;
        Controller().PlayerProgressService()->ReachCheckpoint(found);
    }
    static std::optional<std::string> Stored(const std::string& key) {
        return Controller().EnvironmentStorage()->Get(key);
    }
    static bool Owns(const std::string& item) { return Controller().InventoryService()->HasItem(item); }

    // Taps the item's place in the inventory bar.
    void SelectItem(const std::string& item) {
        for (auto* slot : Engine::World::Current().FindObjectsOfType<Game::ItemBehaviour>()) {
            if (slot->Item() && slot->Item()->ItemDefinition && slot->Item()->ItemDefinition->Name == item) {
                ASSERT_TRUE(pointer.TapUi(slot->GetGameObject())) << item;
                return;
            }
        }
        FAIL() << "no inventory slot shows " << item;
    }
    void Tap(const std::string& objectPath) { ASSERT_TRUE(pointer.Tap(objectPath)) << objectPath; }
    void TapUi(const std::string& objectPath) { ASSERT_TRUE(pointer.TapUi(objectPath)) << objectPath; }

    Engine::GameObject& Object(const std::string& path) {
        auto* found = world.FindAny(path);
        if (!found) ADD_FAILURE() << "no object " << path;
        return *found;
    }

    // Waits (at most `seconds`) for the room scene and its engine scene, then for the entry fade.
    bool Arrives(const std::string& roomScene, double seconds = 4) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (CurrentRoomScene() == roomScene && world.GetWorld().ActiveSceneName() == "Desert" + roomScene) {
                world.StepSeconds(0.6);
                return true;
            }
            world.Step();
        }
        return false;
    }
    static bool Animating() { return Controller().IsAnimationPlaying(); }

    std::vector<std::string> WarningsAndErrors() const {
        std::vector<std::string> found;
        for (const auto& entry : world.Log().Entries()) {
            if (entry.level >= Engine::LogLevel::Warning) found.push_back(entry.message);
        }
        return found;
    }
    bool Warned(const std::string& text) const {
        for (const auto& message : WarningsAndErrors()) {
            if (message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
};
