#pragma once

#include "Chapters/GameTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/RoomScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

// The shipped Catacombs rooms: the real scene table, scenes and data, with a temporary save folder.
// Enter shows one room scene with chosen checkpoints reached (their required ones first), stored
// environment values and owned items; everything after that goes through the pointer.
class CatacombsRoomTest : public ::testing::Test {
protected:
    static constexpr const char* Chapter = "Chapter8";
    static constexpr const char* Story = "CatacombsStory";

    CatacombsRoomTest() {
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Game::ProviderRegistry::ResetAll();
        Game::RegisterGameTypes();
    }
    ~CatacombsRoomTest() override {
        if (HasFailure()) {
            for (const auto& entry : world.Log().Entries()) {
                if (entry.level >= Engine::LogLevel::Warning) std::cerr << entry.message << '\n';
            }
        }
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }

    struct Seed {
        std::vector<std::string> reached;
        std::map<std::string, std::string> environment;
        std::vector<std::string> items;
    };

    static Game::GameController& Controller() { return Game::GameController::Instance(); }
    static Game::EnvironmentStorage& Storage() { return *Controller().EnvironmentStorage(); }
    static bool Reached(const std::string& checkpoint) { return Controller().PlayerProgressService()->HasReached(checkpoint); }
    static std::string Stored(const std::string& key) { return Storage().Get(key, "<nothing>"); }

    // Shows the room scene `name` of the Catacombs as the first scene of a run, seeded.
    void Enter(const std::string& name, const Seed& seed = {}) {
        const std::string engineScene = std::string("Catacombs") + name;
        Controller().UnderstandInitialSceneContext(engineScene);
        ASSERT_NE(Controller().CheckpointService(), nullptr) << engineScene;
        for (const auto& checkpoint : seed.reached) ReachWithRequired(checkpoint);
        for (const auto& [key, value] : seed.environment) Storage().Set(key, value);
        for (const auto& item : seed.items) {
            Controller().InventoryService()->AddItem(Controller().ItemDefinitionService()->Find(item));
        }
        world.LoadScene(engineScene);
        world.Step(2);
    }
    // Leaves the game and shows the room again from the save files, as a new run would.
    void Reload(const std::string& name) {
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
        Enter(name);
    }

    static void ReachWithRequired(const std::string& name) {
        const auto* checkpoint = Controller().CheckpointService()->Find(name);
        ASSERT_NE(checkpoint, nullptr) << name;
        for (const auto* required : checkpoint->Required) ReachWithRequired(required->Name);
        Controller().PlayerProgressService()->ReachCheckpoint(checkpoint);
    }

    bool StepUntil(const std::function<bool()>& condition, double seconds = 5) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (condition()) return true;
            world.Step();
        }
        return condition();
    }

    Engine::GameObject& Object(const std::string& path) const {
        Engine::GameObject* object = world.FindAny(path);
        if (!object) ADD_FAILURE() << "no object " << path;
        return *object;
    }
    template <typename T>
    T& Get(const std::string& path) const {
        T* component = Object(path).GetComponent<T>();
        if (!component) ADD_FAILURE() << "no such component on " << path;
        return *component;
    }
    bool Triggered(const std::string& path, const std::string& trigger) const {
        auto* animator = Object(path).GetComponent<Engine::Animator>();
        return animator && animator->WasTriggerSet(trigger);
    }
    // Taps the centre of the collider of an object found by name or path below any root.
    void Tap(const std::string& path) {
        auto* collider = Object(path).GetComponent<Engine::Collider2D>();
        ASSERT_NE(collider, nullptr) << path;
        pointer.TapAtWorld(collider->GetBounds().center);
    }
    bool Warned(const std::string& text) const { return world.Log().Contains(Engine::LogLevel::Warning, text); }
    bool WarnedAnything() const { return world.Log().Contains(Engine::LogLevel::Warning, ""); }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
};
