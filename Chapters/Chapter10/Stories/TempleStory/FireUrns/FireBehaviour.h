#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Sequence.h"
#include "Engine/Platform/Event.h"

#include <string>

namespace Engine {
class Material;
class TypeRegistry;
}  // namespace Engine

namespace Game {

enum class FireState { CHANGING = 0, IDLE = 1 };

// An urn's fire: sets or fades the colour parameter of its sprite's own material.
class FireBehaviour : public Engine::Component {
public:
    // Editor fields.
    std::string materialKey;
    float transitionTime = 0;

    Engine::Event<Engine::EventArgs> ColorChanged;
    FireState State = FireState::IDLE;

    // Both are ignored while a transition runs.
    void SetColor(const Engine::Color& color);
    void TransitionColor(const Engine::Color& color);
    // The colour shown now (opaque white before any was set).
    Engine::Color CurrentColor();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence ChangeColor(Engine::Color targetColor, float duration);
    Engine::Material* Material();

    Engine::Material* material = nullptr;
};

}  // namespace Game
