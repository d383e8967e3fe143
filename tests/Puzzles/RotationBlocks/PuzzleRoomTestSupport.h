/*
 * Gives puzzle tests a headless world with a main camera, placed in a one-scene room so that the
 * game controller offers an environment storage. SetUp resets the providers, supplies the room's
 * data files as in-memory resources, looks the room up and makes its scene current, in that order.
 * Derived fixtures call this SetUp first and then register their own types; tests read and write
 * stored values through Environment.
 */
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomService.h"

#include <gtest/gtest.h>

#include <string>

// A headless world inside a one-scene Home room, so that puzzles reach the story's environment
// storage, with a main camera for taps.
class PuzzleRoomTest : public ::testing::Test {
protected:
    static constexpr const char* Chapter = "Chapter7";
    static constexpr const char* Story = "HomeStory";

    void SetUp() override {
        // Starts from fresh providers, so that nothing a previous test loaded or stored is carried
        // over.
        Game::ProviderRegistry::ResetAll();
        Engine::RegisterRenderTypes();
        SetHomeFile("rooms", R"({"scenes": [{"name": "Hall", "sceneName": "HomeHall"}]})");
        SetHomeFile("checkpoints", R"({"checkpoints": []})");
        SetHomeFile("items", R"({"items": []})");
        SetHomeFile("soundtracks", R"({"global_soundtrack": "", "rooms": []})");
        SetHomeFile("languages", R"({"texts": []})");
        SetHomeFile("hints", R"({"hints": []})");
        SetHomeFile("starting_rooms", R"({"starting_rooms": []})");
        SetHomeFile("character_stages", R"({"stages": []})");
        SetHomeFile("achievements", R"({"achievements": []})");
        pointer.CreateMainCamera();
        // The lookup comes after the files are set, because the room and its "Hall" scene are
        // described there.
        auto* room = Game::RoomService::Instance().Find(Chapter, Story);
        ASSERT_NE(room, nullptr);
        Game::GameController::Instance().SetCurrentScene(room->FindSceneByName("Hall"));
        ASSERT_NE(Game::GameController::Instance().EnvironmentStorage(), nullptr);
    }

    void TearDown() override {
        // The world goes first, so the providers still exist while its objects are taken down.
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }

    // The name carries no extension: "rooms" becomes "Data/Chapter7/HomeStory/rooms".
    void SetHomeFile(const std::string& name, const std::string& json) {
        world.SetResource(std::string("Data/") + Chapter + "/" + Story + "/" + name, json);
    }

    // Dereferences the storage without a check; it relies on SetUp having made a scene current.
    static Game::EnvironmentStorage& Environment() { return *Game::GameController::Instance().EnvironmentStorage(); }

    // A child with a 1 x 1 box collider at (x, y) in world units.
    static Engine::GameObject& TappableChild(Engine::GameObject& parent, const std::string& name, float x, float y) {
        auto& child = parent.CreateChild(name);
        child.GetTransform().SetPosition({x, y, 0});
        child.AddComponent<Engine::BoxCollider2D>();
        return child;
    }

    Engine::Testing::TestWorld world;
    // Holds on to world, so it must stay declared after it.
    Engine::Testing::PointerDriver pointer{world};
};
