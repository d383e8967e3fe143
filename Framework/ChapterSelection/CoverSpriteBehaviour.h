#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// A cover picture that dissolves: every frame its material's "_Value" follows 1 - DissolveLevel
// (clamped to 0..1). DissolveLevel is driven by the cover's animation.
class CoverSpriteBehaviour : public Engine::Component {
public:
    static constexpr const char* DissolveShaderValue = "_Value";

    float DissolveLevel = 0;

    void OnStart() override;
    void OnLateUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // The sprite renderer whose own material instance carries the value.
    Engine::Handle<Engine::SpriteRenderer> renderer;
};

}  // namespace Game
