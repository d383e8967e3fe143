#pragma once

#include "Chapters/GameTypes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

// The Temple story as it ships (its data and room scenes), entered at one room scene with chosen
// progress, stored values and items, and played through the pointer.
class TempleRoomTest : public ::testing::Test {
protected:
    struct Seed {
        std::vector<std::string> reached = {};
        std::map<std::string, std::string> stored = {};
        std::vector<std::string> items = {};
    };

    TempleRoomTest() {
        Game::ProviderRegistry::ResetAll();
        Game::RegisterGameTypes();
    }

    ~TempleRoomTest() override {
        if (HasFailure()) {
            for (const auto& entry : world.Log().Entries()) {
                if (entry.level >= Engine::LogLevel::Warning) std::cerr << entry.message << '\n';
            }
        }
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }

    static Game::GameController& Controller() { return Game::GameController::Instance(); }
    static Game::EnvironmentStorage& Storage() { return *Controller().EnvironmentStorage(); }
    static bool HasReached(const std::string& checkpoint) {
        return Controller().PlayerProgressService()->HasReached(checkpoint);
    }
    static bool Owns(const std::string& item) { return Controller().InventoryService()->HasItem(item); }
    static std::string Stored(const std::string& key) { return Storage().Get(key, "<none>"); }
    static std::string CurrentRoomScene() {
        auto scene = Controller().CurrentRoomScene();
        return scene ? scene->Name() : "<none>";
    }

    // Enters the room scene as a run that starts there would, with the seed in place first.
    void Enter(const std::string& roomScene) { Enter(roomScene, Seed()); }
    void Enter(const std::string& roomScene, const Seed& seed) {
        const std::string engineScene = "Temple" + roomScene;
        if (Controller().CurrentScene()) {
            Controller().SetCurrentScene(Controller().CurrentRoom()->FindSceneByName(roomScene));
        } else {
            Controller().UnderstandInitialSceneContext(engineScene);
        }
        ASSERT_EQ(CurrentRoomScene(), roomScene);
        for (const auto& checkpoint : seed.reached) {
            const auto* found = Controller().CheckpointService()->Find(checkpoint);
            ASSERT_NE(found, nullptr) << checkpoint;
            Controller().PlayerProgressService()->ReachCheckpoint(found);
        }
        for (const auto& [key, value] : seed.stored) Storage().Set(key, value);
        for (const auto& item : seed.items) {
            const auto* definition = Controller().ItemDefinitionService()->Find(item);
            ASSERT_NE(definition, nullptr) << item;
            Controller().InventoryService()->AddItem(definition);
        }
        world.LoadScene(engineScene);
        world.Step(3);
    }

    Engine::GameObject& Find(const std::string& path) {
        auto* object = world.FindAny(path);
        if (!object) ADD_FAILURE() << "no object " << path;
        return *object;
    }
    template <typename T>
    T& Get(const std::string& path) {
        auto* component = Find(path).GetComponent<T>();
        if (!component) ADD_FAILURE() << "no component on " << path;
        return *component;
    }
    Engine::Vector3 PositionOf(const std::string& path) { return Find(path).GetTransform().Position(); }

    void Tap(const std::string& path) { ASSERT_TRUE(pointer.Tap(path)) << path; }
    // Selects the item in the inventory bar by tapping its container.
    void SelectItem(const std::string& item) {
        auto* content = world.FindAny("Hud/InventoryBar/Content");
        ASSERT_NE(content, nullptr);
        const auto& slots = content->GetTransform();
        for (size_t i = 0; i < slots.ChildCount(); ++i) {
            if (slots.GetChild(i).Find("PictureHolder/" + item)) {
                ASSERT_TRUE(pointer.TapUi(slots.GetChild(i).GetGameObject())) << item;
                return;
            }
        }
        ADD_FAILURE() << "no " << item << " in the inventory bar";
    }

    bool StepUntil(const std::function<bool()>& condition, double seconds = 5) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (condition()) return true;
            world.Step();
        }
        return condition();
    }

    size_t WarningsAndErrors() const {
        size_t count = 0;
        for (const auto& entry : world.Log().Entries()) count += entry.level >= Engine::LogLevel::Warning ? 1 : 0;
        return count;
    }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
};
