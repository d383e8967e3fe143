#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <vector>

namespace Engine {
class LineRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// A bolt drawn by the line on its object through the world positions of `points`, in `color`
// (which a clip may animate), followed every frame.
class LightningBehaviour : public Engine::Component {
public:
    // Editor fields.
    std::vector<Engine::ObjectHandle> points;
    Engine::Color color = Engine::Color::White();

    void OnStart() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::LineRenderer> line;
};

}  // namespace Game
