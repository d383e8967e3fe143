#pragma once

#include "Chapters/GameTypes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/UI/Text.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"

#include <gtest/gtest.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

// A puzzle's demo scene from Scenes/Test, loaded as `game --scene <Name>` loads it: every type
// registered, the real story data, a temporary save folder; the scene binds itself to a story.
class DemoSceneTest : public ::testing::Test {
protected:
    DemoSceneTest() {
        Game::ProviderRegistry::ResetAll();
        Game::RegisterGameTypes();
    }

    ~DemoSceneTest() override {
        if (HasFailure()) {
            for (const auto& entry : world.Log().Entries())
                if (entry.level >= Engine::LogLevel::Warning) std::cerr << entry.message << '\n';
        }
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }

    // Loads the demo scene and steps its first frame.
    void LoadDemo(const std::string& name) {
        world.GetWorld().Scenes().Register(name, "Scenes/Test/" + name);
        world.LoadScene(name);
        world.Step();
    }

    // A new run of the game on the same save folder, back in the demo scene.
    void RestartInDemo(const std::string& name) {
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
        LoadDemo(name);
    }

    // Nothing at warning level or above was logged.
    void ExpectCleanLog() const {
        for (const auto& entry : world.Log().Entries())
            EXPECT_LT(entry.level, Engine::LogLevel::Warning) << entry.message;
    }

    Engine::GameObject& Object(const std::string& path) const {
        Engine::GameObject* object = world.FindAny(path);
        if (!object) {
            ADD_FAILURE() << "no object " << path;
            throw std::runtime_error("no object " + path);
        }
        return *object;
    }
    template <typename T>
    T& Get(const std::string& path) const {
        T* component = Object(path).GetComponent<T>();
        if (!component) {
            ADD_FAILURE() << "no such component on " << path;
            throw std::runtime_error("no component on " + path);
        }
        return *component;
    }
    Engine::Vector3 PositionOf(const std::string& path) const { return Object(path).GetTransform().Position(); }

    // Press at the first point, move through the others (a frame after each), hold there for
    // `holdFrames` (pieces moved by the physics catch up), release at the last.
    void DragAlong(const std::vector<Engine::Vector3>& path, int stepsPerLeg = 4, int holdFrames = 0) {
        pointer.PressAtWorld(path.front());
        world.Step();
        for (size_t leg = 1; leg < path.size(); ++leg) {
            for (int step = 1; step <= stepsPerLeg; ++step) {
                const float t = static_cast<float>(step) / static_cast<float>(stepsPerLeg);
                pointer.MoveToWorld(path[leg - 1] + (path[leg] - path[leg - 1]) * t);
                world.Step();
            }
        }
        world.Step(holdFrames);
        pointer.Release();
        world.Step();
    }
    // Drags the named object from its centre by `delta`.
    void DragBy(const std::string& path, const Engine::Vector3& delta, int steps = 6, int holdFrames = 0) {
        const Engine::Vector3 from = PositionOf(path);
        DragAlong({from, from + delta}, steps, holdFrames);
    }

    // What the demo shows the player of its puzzle's state ("Solved!" once solved).
    std::string StatusText() const { return Get<Engine::Text>("Canvas/Status").GetText(); }

    static Game::EnvironmentStorage& Environment() { return *Game::GameController::Instance().EnvironmentStorage(); }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
};
