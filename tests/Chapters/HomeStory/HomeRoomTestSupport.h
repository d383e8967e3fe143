/*
 * Gives the Home story's tests a fresh world and fresh providers, plus helpers to seed progress,
 * enter a scene, act on it and read the outcome. Seeding goes straight to the services of one
 * chapter and story, and has to come before Enter loads the scene. After that, taps go through the
 * pointer driver, while StepUntil and the world's steps let time pass. Lookups by path see active
 * objects alone.
 */
#pragma once

#include "Chapters/GameTypes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorageProvider.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Inventory/InventoryProviders.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionProviders.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>

// A shipped room scene of the Home story entered with seeded progress (reached checkpoints,
// environment values, items), then played through the pointer and keys alone.
class HomeRoomTest : public ::testing::Test {
protected:
    // Each service lookup below uses this same pair, so what Seed and Give write is what Reached
    // and Inventory read.
    static constexpr const char* Chapter = "Chapter7";
    static constexpr const char* Story = "HomeStory";

    // The members are built before this body runs, so the test world already exists here.
    // Providers are reset before the game types are registered, so nothing carries over from an
    // earlier test.
    HomeRoomTest() {
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Game::ProviderRegistry::ResetAll();
        Game::RegisterGameTypes();
    }
    ~HomeRoomTest() override {
        // The log belongs to the world member, which is destroyed after this body and can still be
        // read here. Printing it on failure shows warnings that may explain a failed expectation.
        if (HasFailure()) {
            for (const auto& entry : world.Log().Entries()) {
                if (entry.level >= Engine::LogLevel::Warning) std::cerr << entry.message << '\n';
            }
        }
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }

    // Seeding, before the scene is entered.
    static void Seed(std::initializer_list<const char*> checkpoints) {
        // Checkpoints are reached in the order given. An unknown name fails the test and ends this
        // helper, leaving the later names unreached, but the calling test runs on.
        auto* graph = Game::CheckpointServiceProvider::Instance().GetInstance(Chapter, Story);
        auto* progress = Game::PlayerProgressServiceProvider::Instance().GetInstance(Chapter, Story);
        for (const char* name : checkpoints) {
            const auto* checkpoint = graph->Find(name);
            ASSERT_NE(checkpoint, nullptr) << name;
            progress->ReachCheckpoint(checkpoint);
        }
    }
    static Game::EnvironmentStorage& Environment() {
        return *Game::EnvironmentStorageProvider::Instance().GetStorage(Chapter, Story);
    }
    static Game::InventoryService& Inventory() {
        return *Game::InventoryServiceProvider::Instance().GetInstance(Chapter, Story);
    }
    static void Give(const std::string& item, const std::string& content = "") {
        const auto* definition = Game::ItemDefinitionServiceProvider::Instance().GetService(Chapter, Story)->Find(item);
        ASSERT_NE(definition, nullptr) << item;
        Inventory().AddItem(definition, content);
    }

    // Loads the engine scene as a run's first one and lets its entry fade end.
    void Enter(const std::string& engineScene) {
        // The name is the engine scene's, such as HomeClosetInside, whereas MoveTo takes the room
        // scene's, such as ClosetInside.
        world.LoadScene(engineScene);
        world.Step();
        world.StepSeconds(0.6);
    }
    // Goes to another room scene of the story, as an arrow would, and lets it settle.
    void MoveTo(const std::string& roomScene) {
        auto& controller = Game::GameController::Instance();
        auto* room = controller.CurrentRoom();
        ASSERT_NE(room, nullptr);
        auto scene = room->FindSceneByName(roomScene);
        ASSERT_NE(scene, nullptr) << roomScene;
        controller.SetCurrentScene(scene);
        // The room scene's engine scene must become the active one within StepUntil's five
        // seconds. If it is active already, the wait ends without a step.
        ASSERT_TRUE(StepUntil([&] { return Engine::World::Current().ActiveSceneName() == scene->SceneName(); }));
        world.StepSeconds(0.6);
    }

    // Static, so that lambdas without captures can call it as a StepUntil condition.
    static bool Reached(const std::string& checkpoint) {
        return Game::PlayerProgressServiceProvider::Instance().GetInstance(Chapter, Story)->HasReached(checkpoint);
    }
    static std::string CurrentRoomSceneName() {
        auto current = Game::GameController::Instance().CurrentRoomScene();
        return current ? current->Name() : "<none>";
    }

    // An inactive object gives nullptr just like a missing one, so a null result means "not to be
    // seen", not "not there".
    Engine::GameObject* Find(const std::string& path) const {
        Engine::GameObject* object = world.FindAny(path);
        return object && object->ActiveInHierarchy() ? object : nullptr;
    }
    template <typename T>
    T& Component(const std::string& path) const {
        // A reference has to be returned, so a missing object or component ends in a throw; the
        // expectation before it records the path when the object itself is missing.
        Engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error("no such component on " + path);
        return *component;
    }

    void Tap(const std::string& path) { ASSERT_TRUE(pointer.Tap(path)) << path; }
    // A tap on the centre of the enabled collider of the active object at a path that may start at
    // any object (as Find takes it), e.g. a piece inside a checkpoint state's copy.
    void TapPath(const std::string& path) {
        Engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        // The first enabled collider takes the tap and the rest are ignored, so an object with
        // several gets one tap.
        for (Engine::Collider2D* collider : object->GetComponents<Engine::Collider2D>()) {
            if (!collider->IsActiveAndEnabled()) continue;
            pointer.TapAtWorld(collider->GetBounds().center);
            return;
        }
        FAIL() << path << " has no enabled collider";
    }
    void TapUi(const std::string& path) { ASSERT_TRUE(pointer.TapUi(path)) << path; }
    // Selects an owned item by tapping its place in the inventory bar.
    void Select(const std::string& item) {
        Engine::GameObject* picture = Find("PictureHolder/" + item);
        ASSERT_NE(picture, nullptr) << item;
        // The tap goes to the picture's grandparent, not to the picture itself.
        Engine::GameObject& container = picture->GetTransform().Parent()->Parent()->GetGameObject();
        ASSERT_TRUE(pointer.TapUi(container)) << item;
        // Confirms that the tap selected this very item, so a later use cannot run with another
        // one or with none.
        ASSERT_TRUE(Inventory().SelectedItem().has_value());
        ASSERT_EQ(Inventory().SelectedItem()->ID(), item);
    }

    // Counts sixty steps to the second, so the default 5 allows 300. The condition is checked
    // before each step and once more after the last. Running out of time returns false without
    // failing the test, so callers assert the result where it matters.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 5) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (condition()) return true;
            world.Step();
        }
        return condition();
    }
    bool Warned(const std::string& text) const { return world.Log().Contains(Engine::LogLevel::Warning, text); }
    // Each call asks about one level, hence the two. Tests that provoke a warning on purpose check
    // it with Warned instead.
    bool LoggedNothingBad() const {
        return !world.Log().Contains(Engine::LogLevel::Warning, "") && !world.Log().Contains(Engine::LogLevel::Error, "");
    }

    // Must stay declared above the pointer, which is built from it: members are constructed in
    // order of declaration.
    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
};
