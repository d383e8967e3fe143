#pragma once

#include "Engine/Animation/AnimationTypes.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Platform/System.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/UI/UiTypes.h"
#include "Framework/Audio/SoundTypes.h"
#include "Framework/ChapterSelection/ChapterSelectionTypes.h"
#include "Framework/ChapterSelection/PictureNavigatorCameraBehaviour.h"
#include "GameController/GameController.h"
#include "GameController/Generics/ProviderRegistry.h"

#include "GameController/Rooms/RoomService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace HubTests {

// A browser that only writes down the addresses it is asked to open.
class RecordingBrowser : public Engine::SystemServices {
public:
    std::vector<std::string> opened;

    std::vector<std::string> PreferredLanguageCodes() override { return {"en"}; }
    bool OpenBrowser(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

// A fresh game on the default 1920 x 1080 screen, with the real data of the four stories, a
// temporary save folder and the hub's test scene registered as "PictureNavigatorScene":
//   - a wall of four chapter pictures 10 units apart ("Chapter7" .. "Chapter10"), each with its
//     widget, cover, stamp, progress text and close-up ("CloseUp" with "Play" and "Reset");
//   - the hub camera "Main Camera", the barrier "Barrier", the back control "ZoomBack" (its
//     "Button" calls ZoomOut) and "BookBack" (calls BackToBook), on the canvas "HubCanvas";
//   - "ChapterUI" with the reset and credits pop-ups, "ClickSound";
//   - the sprite buttons "CreditsButton", "SocialButton", "ExitButton", "StoryButton";
//   - the map "Map" with one road of four pieces per chapter ("Road7" .. "Road10").
class HubTest : public ::testing::Test {
protected:
    static constexpr const char* HubScenePath = "tests/Framework/ChapterSelection/HubTestScene";

    HubTest() {
        Engine::RegisterRenderTypes();
        Engine::RegisterAudioTypes();
        Engine::RegisterUiTypes();
        Engine::RegisterAnimationTypes();
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Game::RegisterSoundTypes(registry);
        Game::RegisterChapterSelectionTypes(registry);
        Game::ProviderRegistry::ResetAll();
        Engine::System::Reset();
        Engine::System::SetServices(&browser);
        world.GetWorld().Scenes().Register("PictureNavigatorScene", HubScenePath);
        // The Home story's room scenes exist as empty scenes, so that the hub can enter them.
        if (const Game::Room* home = Game::RoomService::Instance().Find("Chapter7", "HomeStory")) {
            for (const auto& scene : home->Scenes) {
                world.GetWorld().Scenes().RegisterBuilder(scene->SceneName(), [](Engine::World&) {});
            }
        }
    }

    ~HubTest() override {
        Engine::Resources::ClearOverrides();
        Engine::System::Reset();
        Game::ProviderRegistry::ResetAll();
    }

    // Loads the hub as the game would show it, then steps its first frame.
    void LoadHub() {
        Game::GameController::Instance().UnderstandInitialSceneContext("PictureNavigatorScene");
        world.LoadScene("PictureNavigatorScene");
        world.Step();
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

    Game::PictureNavigatorCameraBehaviour& Camera() const {
        return Get<Game::PictureNavigatorCameraBehaviour>("Main Camera");
    }
    float CameraSize() const { return Get<Engine::Camera>("Main Camera").orthographicSize; }

    // Steps frames until the condition holds (at most `frames`); whether it came to hold.
    bool StepUntil(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            world.Step();
        }
        return condition();
    }

    // Taps the middle of a UI element (active or not).
    void TapUi(const std::string& path) { EXPECT_TRUE(pointer.TapUi(Object(path))) << path; }

    // Taps a picture and waits until the camera rests on it and its close-up has faded in.
    void ZoomInto(const std::string& chapter) {
        ASSERT_TRUE(pointer.Tap(chapter));
        ASSERT_TRUE(StepUntil([&] { return Camera().state() == Game::NavigatorState::ZOOMED_IN; }));
        world.StepSeconds(0.5);
    }

    RecordingBrowser browser;
    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
};

}  // namespace HubTests
