#pragma once

#include "Engine/Core/AssetCache.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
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

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

// The whole game as it ships (the real scene table, scenes and data), started from the splash
// and driven by the pointer alone: the moves every story's road takes. It drives a test's world
// and pointer, so that a story's road (HomeRoad, CatacombsRoad, ...) is one of these made from
// the test, and one test can play several stories in turn.
class ShippedGame {
public:
    static constexpr const char* Home = "Chapter7";
    static constexpr const char* HomeStory = "HomeStory";

    ShippedGame(Engine::Testing::TestWorld& world, Engine::Testing::PointerDriver& pointer) : world(world), pointer(pointer) {}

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
    // Taps the centre of the live collider of an active object found anywhere by its path (such
    // as a piece inside a checkpoint state's copy).
    void TapCollider(const std::string& path) {
        Engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << "no active object " << path << " in " << ActiveScene();
        Engine::Collider2D* live = nullptr;
        for (auto* collider : object->GetComponents<Engine::Collider2D>()) {
            if (collider->IsActiveAndEnabled()) live = collider;
        }
        ASSERT_NE(live, nullptr) << path << " has no enabled collider";
        pointer.TapAtWorld(live->GetBounds().center);
    }
    // Taps the place of the inventory bar that holds the item, first dragging the bar along, as a
    // finger would, while that place lies outside it.
    void SelectItem(const std::string& item) {
        Engine::GameObject* bar = Find("Hud/InventoryBar");
        Engine::GameObject* content = Find("Hud/InventoryBar/Content");
        ASSERT_TRUE(bar && content) << "no inventory bar in " << ActiveScene();
        const auto& slots = content->GetTransform();
        for (size_t i = 0; i < slots.ChildCount(); ++i) {
            if (!slots.GetChild(i).Find("PictureHolder/" + item)) continue;
            const auto* cell = slots.GetChild(i).GetGameObject().GetComponent<Engine::RectTransform>();
            const Engine::Rect view = bar->GetComponent<Engine::RectTransform>()->ScreenRect();
            for (int drag = 0; drag < 5; ++drag) {
                const Engine::Rect place = cell->ScreenRect();
                const float by = place.YMin() < view.YMin() ? view.YMin() - place.YMin() : std::min(0.0f, view.YMax() - place.YMax());
                if (by == 0) break;
                const Engine::Vector2 from = view.Center();
                pointer.PressAt(from);
                world.Step();
                for (int move = 1; move <= 8; ++move) {
                    pointer.MoveTo({from.x, from.y + by * static_cast<float>(move) / 8});
                    world.Step();
                }
                pointer.Release();
                world.Step(2);
            }
            ASSERT_NO_FATAL_FAILURE(TapRect(slots.GetChild(i).GetGameObject()));
            world.Step();
            return;
        }
        FAIL() << "no " << item << " in the inventory bar";
    }
    // Taps the middle of a UI element's rectangle.
    void TapRect(const Engine::GameObject& object) {
        auto* rect = object.GetComponent<Engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << object.Name();
        pointer.TapAt(rect->ScreenRect().Center());
    }

    static bool Reached(const std::string& checkpoint) {
        return Controller().PlayerProgressService()->HasReached(checkpoint);
    }

    // From the splash through the book into the hub.
    void OpenHub() {
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "BookNavigatorScene"; }, 3)) << ActiveScene();
        TapObject("Book");
        ASSERT_TRUE(Reaches("PictureNavigatorScene")) << ActiveScene();
    }
    // In the hub: a chapter's picture, until the camera has zoomed in on its close-up.
    void ZoomInto(const std::string& chapter) {
        TapObject(chapter);
        auto& camera = *Find("Main Camera")->GetComponent<Game::PictureNavigatorCameraBehaviour>();
        ASSERT_TRUE(StepUntil([&] { return camera.state() == Game::NavigatorState::ZOOMED_IN; })) << chapter;
        world.StepSeconds(0.5);
    }
    void ZoomIntoHome() { ZoomInto(Home); }
    // In the hub: the chapter's close-up and its "Play", into the room scene where its story
    // starts or resumes.
    void Play(const std::string& chapter, const std::string& engineScene) {
        ASSERT_NO_FATAL_FAILURE(ZoomInto(chapter));
        TapUi(chapter + "/CloseUp/Play");
        ASSERT_TRUE(Reaches(engineScene)) << chapter << " -> " << ActiveScene();
    }
    // From the splash into the Home story's living room.
    void EnterHome() {
        ASSERT_NO_FATAL_FAILURE(OpenHub());
        ASSERT_NO_FATAL_FAILURE(Play(Home, "HomeLivingRoom"));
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

protected:
    Engine::Testing::TestWorld& world;
    Engine::Testing::PointerDriver& pointer;
};
