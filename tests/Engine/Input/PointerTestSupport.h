#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PointerTests {

// Writes "<object>:<hook>" (with "/<label>" after the object when labelled) for every pointer
// hook it receives.
class PointerRecorder : public Engine::Component {
public:
    PointerRecorder() = default;
    PointerRecorder(std::vector<std::string>& log, std::string label = "") : log(&log), label(std::move(label)) {}

    void OnPointerDown() override { Add("Down"); }
    void OnPointerHeld() override { Add("Held"); }
    void OnPointerUp() override { Add("Up"); }
    void OnPointerUpAsButton() override { Add("UpAsButton"); }
    void OnPointerEnter() override { Add("Enter"); }
    void OnPointerExit() override { Add("Exit"); }

private:
    void Add(const char* hook) {
        if (!log) return;
        const std::string who = GetGameObject().Name() + (label.empty() ? "" : "/" + label);
        log->push_back(who + ":" + hook);
    }

    std::vector<std::string>* log = nullptr;
    std::string label;
};

// A world with a main camera of size 5 at (0, 0, -10) on the default 1920 x 1080 screen: one
// world unit is 108 pixels and the world origin is the screen centre.
class PointerTest : public ::testing::Test {
protected:
    void SetUp() override { pointer.CreateMainCamera(5); }

    Engine::GameObject& BoxAt(const std::string& name, const Engine::Vector3& position, Engine::Vector2 size = {1, 1},
                              Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object = world.CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::BoxCollider2D>().SetSize(size);
        object.AddComponent<PointerRecorder>(events);
        return object;
    }

    // The events recorded since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace PointerTests
