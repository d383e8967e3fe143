#pragma once

#include "Chapters/GameTypes.h"
#include "Engine/Core/AssetCache.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/ChapterSelection/PictureNavigatorCameraBehaviour.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

// The whole game as it ships (the real scene table, scenes and data), started from the splash
// and driven by the pointer alone.
class ShippedGameTest : public ::testing::Test {
protected:
    static constexpr const char* Home = "Chapter7";
    static constexpr const char* HomeStory = "HomeStory";

    ShippedGameTest() {
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Game::ProviderRegistry::ResetAll();
        Game::RegisterGameTypes();
    }

    ~ShippedGameTest() override {
        // What went wrong on the road is easier to see with the warnings and errors of the run.
        if (HasFailure()) {
            for (const auto& entry : world.Log().Entries()) {
                if (entry.level >= Engine::LogLevel::Warning) std::cerr << entry.message << '\n';
            }
        }
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }

    // A new run of the game on the same save folder: fresh world and game state, then the splash.
    void StartGame() {
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
        Engine::StoredSettings::ResetInstance();
        Engine::AssetCache::Instance().Clear();
        Engine::World::Current().LoadScene("SplashScene");
        world.Step();
    }

    static Game::GameController& Controller() { return Game::GameController::Instance(); }
    static std::string ActiveScene() { return Engine::World::Current().ActiveSceneName(); }

    bool StepUntil(const std::function<bool()>& condition, double seconds = 5) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (condition()) return true;
            world.Step();
        }
        return condition();
    }
    // Waits for the engine scene, then lets its entry fade end.
    bool Reaches(const std::string& engineScene) {
        const bool reached = StepUntil([&] { return ActiveScene() == engineScene; });
        world.StepSeconds(0.6);
        return reached;
    }

    // An active object by name or path (the path may start below a root).
    Engine::GameObject* Find(const std::string& path) const {
        Engine::GameObject* object = world.FindAny(path);
        return object && object->ActiveInHierarchy() ? object : nullptr;
    }
    std::string TextOf(const std::string& path) const {
        Engine::GameObject* object = Find(path);
        auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }

    // Taps the middle of an active UI element.
    void TapUi(const std::string& path) {
        Engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        TapRect(*object);
    }
    // Taps a scene object through its collider.
    void TapObject(const std::string& path) { ASSERT_TRUE(pointer.Tap(path)) << path; }

    static bool Reached(const std::string& checkpoint) {
        return Controller().PlayerProgressService()->HasReached(checkpoint);
    }

    // From the splash through the book into the hub.
    void OpenHub() {
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "BookNavigatorScene"; }, 3)) << ActiveScene();
        TapObject("Book");
        ASSERT_TRUE(Reaches("PictureNavigatorScene")) << ActiveScene();
    }
    void ZoomIntoHome() {
        TapObject(Home);
        auto& camera = *Find("Main Camera")->GetComponent<Game::PictureNavigatorCameraBehaviour>();
        ASSERT_TRUE(StepUntil([&] { return camera.state() == Game::NavigatorState::ZOOMED_IN; }));
        world.StepSeconds(0.5);
    }
    // From the splash into the Home story's living room.
    void EnterHome() {
        ASSERT_NO_FATAL_FAILURE(OpenHub());
        ASSERT_NO_FATAL_FAILURE(ZoomIntoHome());
        TapUi("Chapter7/CloseUp/Play");
        ASSERT_TRUE(Reaches("HomeLivingRoom")) << ActiveScene();
    }

    // Taps the middle of a UI element's rectangle.
    void TapRect(const Engine::GameObject& object) {
        auto* rect = object.GetComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << object.Name();
        pointer.TapAt(rect->ScreenRect().Center());
    }

    // A save of a player who has come as far as the chest key: every checkpoint before the last three.
    static void SeedSaveBeforeTheChestKey() {
        auto* checkpoints = Game::CheckpointServiceProvider::Instance().GetInstance(Home, HomeStory);
        auto* progress = Game::PlayerProgressServiceProvider::Instance().GetInstance(Home, HomeStory);
        for (const auto& [name, checkpoint] : checkpoints->Checkpoints()) {
            if (name == "PICKED_UP_CHEST_KEY") break;
            progress->ReachCheckpoint(&checkpoint);
        }
    }

    std::filesystem::path HomeSaveFolder() const { return world.PersistentPath() / Home / HomeStory; }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
};
