#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class TempleLeaf;

// Tints a leaf's blade by how near the leaf stands to open: `closedColor` at its lowest
// rotation, `openColor` once it counts as open. The leaves' pose depends on the history of the
// pulls, so the tint tells the player how far each leaf still has to go.
class TempleLeafTint : public Engine::Component {
public:
    // Editor fields.
    Engine::Handle<TempleLeaf> leaf;
    Engine::Handle<Engine::SpriteRenderer> blade;
    Engine::Color closedColor = Engine::Color::White();
    Engine::Color openColor = Engine::Color::White();

    // 0 at the leaf's lowest rotation, 1 when it counts as open.
    float Openness() const;

    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
