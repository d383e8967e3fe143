#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

#include <memory>

namespace Engine {
class AudioSource;
class Sprite;
class SpriteRenderer;
class TypeRegistry;
}

namespace Game {

// The television's horizontal slider: it runs between two boundary objects; its place is a
// value from 0 (left) to 1 (right).
class SliderBehaviour : public Engine::Component {
public:
    Engine::Handle<Engine::GameObject> leftBoundary;
    Engine::Handle<Engine::GameObject> rightBoundary;
    bool IsDraggable = false;

    Engine::Event<Engine::EventArgs> ValueChanged;

    float LeftX() const;
    float RightX() const;
    float BoundedX() const;
    float Value() const;
    void SetValue(float value);

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override { isDragging = false; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Vector3 GetPosition(float x) const;
    void MoveTo(float x);

    Engine::Vector3 initialDelta;
    bool isDragging = false;
};

// The television's rotary knob: turned by the pointer about its centre between two angles; its
// value is 1 at `minAngle` and 0 at `maxAngle`, its scene rotation counting as angle 0.
class PotentiometerBehaviour : public Engine::Component {
public:
    float minAngle = -135;
    float maxAngle = 135;
    bool IsDraggable = false;

    Engine::Event<Engine::EventArgs> ValueChanged;

    float Value() const;
    void SetValue(float value);
    float CurrentAngle() const { return currentAngle; }

    void OnStart() override { ValueChanged.Raise(this, Engine::EventArgs{}); }
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override { isDragging = false; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Vector2 Ray() const;

    float currentAngle = 0;
    Engine::Vector2 initialRay;
    bool isDragging = false;
};

// An arrow button around the screen: while held and interactable it raises ButtonDown every frame.
class ScreenButtonBehaviour : public Engine::Component {
public:
    std::shared_ptr<Engine::Sprite> idle;
    std::shared_ptr<Engine::Sprite> pressed;
    bool IsPressed = false;
    bool Interactable = false;

    Engine::Event<Engine::EventArgs> ButtonDown;

    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;
    void OnPointerUp() override { IsPressed = false; }
    void OnPointerExit() override { IsPressed = false; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::SpriteRenderer* holder = nullptr;
    Engine::AudioSource* click = nullptr;
    bool lastFrameIsPressed = false;
};

// The picture behind the screen's window, panned without ever uncovering the window.
class SceneryBehaviour : public Engine::Component {
public:
    // The window's corners in world coordinates.
    Engine::Vector3 topLeft;
    Engine::Vector3 bottomRight;

    void Move(float dx, float dy);

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
