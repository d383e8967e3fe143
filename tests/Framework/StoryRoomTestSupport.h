#pragma once

#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomScene.h"
#include "GameController/Rooms/RoomService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// What the room fixtures share: a headless world with a pointer, data files of a Home story of
// the test's own served from memory, and short ways to the game controller and its room scenes.
class StoryRoomTest : public ::testing::Test {
protected:
    static constexpr const char* Chapter = "Chapter7";
    static constexpr const char* Story = "HomeStory";

    // Serves a data file of the Home story ("rooms", "checkpoints", ...).
    void SetStoryFile(const std::string& name, std::string json) {
        world.SetResource(std::string("Data/") + Chapter + "/" + Story + "/" + name, std::move(json));
    }

    static Game::GameController& Controller() { return Game::GameController::Instance(); }
    // A room scene of the Home story by name (nullptr when there is none).
    static std::shared_ptr<Game::RoomScene> RoomScene(const std::string& name) {
        auto* room = Game::RoomService::Instance().Find(Chapter, Story);
        return room ? room->FindSceneByName(name) : nullptr;
    }
    static std::string CurrentRoomSceneName() {
        auto current = Controller().CurrentRoomScene();
        return current ? current->Name() : "<none>";
    }
    static void Reach(const std::string& checkpoint) {
        Controller().PlayerProgressService()->ReachCheckpoint(Controller().CheckpointService()->Find(checkpoint));
    }

    // Loads an engine scene as the first of a run would be (no scene current yet) and steps one frame.
    void EnterScene(const std::string& engineScene) {
        world.LoadScene(engineScene);
        world.Step();
    }

    // Taps the centre of an active UI element's rectangle through the pointer.
    void TapUi(const std::string& nameOrPath) { ASSERT_TRUE(pointer.TapUi(nameOrPath)) << nameOrPath; }

    bool Warned(const std::string& text) const { return world.Log().Contains(Engine::LogLevel::Warning, text); }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
};
