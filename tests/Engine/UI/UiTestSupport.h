#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiTypes.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace UiTests {

// Rectangles in pixels agree to a hundredth.
inline void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// A component whose methods scene bindings call; it writes down each call.
class CallRecorder : public Engine::Component {
public:
    std::vector<std::string> calls;

    void Hit() { calls.push_back("Hit"); }
    void Named(const std::string& name) { calls.push_back("Named:" + name); }
    void Volume(float value) { calls.push_back(fmt::format("Volume:{0}", value)); }
    void Language(int index) { calls.push_back(fmt::format("Language:{0}", index)); }

    static void RegisterType(Engine::TypeRegistry& registry) {
        registry.Register<CallRecorder>("CallRecorder")
            .Method("Hit", &CallRecorder::Hit)
            .Method("Named", &CallRecorder::Named)
            .Method("Volume", &CallRecorder::Volume)
            .Method("Language", &CallRecorder::Language);
    }
};

// Counts the presses that reach a world object.
class PressCounter : public Engine::Component {
public:
    int presses = 0;
    void OnPointerDown() override { ++presses; }
};

// A world on the default 1920 x 1080 screen with a main camera of size 5 at (0, 0, -10): one
// world unit is 108 pixels and the world origin is the screen centre.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Engine::RegisterRenderTypes();
        Engine::RegisterUiTypes();
        CallRecorder::RegisterType(Engine::TypeRegistry::Instance());
        pointer.CreateMainCamera(5);
    }

    // A screen-space canvas scaled from a 1920 x 1080 reference by the screen's width.
    Engine::GameObject& MakeCanvas(const std::string& name = "Canvas") {
        Engine::GameObject& object = world.CreateObject(name);
        object.AddComponent<Engine::Canvas>();
        object.AddComponent<Engine::CanvasScaler>();
        return object;
    }

    // An element placed by its anchors, pivot, size and anchored position.
    static Engine::RectTransform& Place(Engine::GameObject& object, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                        Engine::Vector2 pivot, Engine::Vector2 sizeDelta, Engine::Vector2 position) {
        Engine::RectTransform& rect = Engine::RectTransform::Require(object);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    // A centred element of that size with an image.
    Engine::GameObject& MakeBox(const std::string& name, Engine::GameObject& parent, Engine::Vector2 size,
                                Engine::Vector2 position = {}) {
        Engine::GameObject& object = parent.CreateChild(name);
        Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
        object.AddComponent<Engine::Image>();
        return object;
    }

    static Engine::Vector2 CentreOf(const Engine::GameObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    }

    void TapOn(const Engine::GameObject& object) { pointer.TapAt(CentreOf(object)); }

    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer{world};
};

}  // namespace UiTests
