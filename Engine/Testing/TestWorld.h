#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Testing {

// A fresh headless world for one test: a new World, an empty temporary persistent folder
// (removed afterwards), a clean asset cache and resource overrides, a reset clock, fixed
// random seed, and a captured log. The resource root stays as it is (by default the source
// folder, so real Data/ and Scenes/ files can be read); both roots are restored afterwards. Build objects in code or load a small scene file, then step
// frames with a fixed frame time (1/60 s unless set).
//
//     Engine::Testing::TestWorld world;
//     auto& door = world.CreateObject("Door");
//     door.AddComponent<DoorBehaviour>();
//     world.Step();                       // first-frame pass, updates, ...
//     EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "..."));
class TestWorld {
public:
    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    World& GetWorld() const { return World::Current(); }
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    // Steps frames of the fixed frame time.
    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of game time have passed.
    void StepSeconds(double seconds);
    void SetFrameTime(float seconds) { frameTime = seconds; }
    float FrameTime() const { return frameTime; }

    // Serves a text resource (a scene file, a template, data) from memory.
    void SetResource(const std::string& resourcePath, std::string text);
    // Registers a scene by engine name, served from memory ("Tests/<name>"), without loading it.
    void AddScene(const std::string& sceneName, std::string json);
    // Loads a scene by name now (old scene destroyed, new one created; no frame is stepped).
    void LoadScene(const std::string& sceneName);
    // AddScene + LoadScene.
    void LoadSceneText(const std::string& sceneName, std::string json);

    // Finds an object by name or path among all objects, active or not (nullptr when missing).
    GameObject* FindAny(std::string_view nameOrPath) const;

    const LogCapture& Log() const { return log; }
    LogCapture& Log() { return log; }
    const std::filesystem::path& PersistentPath() const { return persistentPath; }

private:
    std::filesystem::path persistentPath;
    std::filesystem::path previousPersistentPath;
    std::filesystem::path previousResourceRoot;
    LogCapture log;
    float frameTime = 1.0f / 60.0f;
};

}  // namespace Engine::Testing
