#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class LineRenderer;
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// The height of a hanging spider and its thread: the thread runs from its anchor (point 0) to the
// spider (point 1) and never reaches above the anchor.
class SpiderPositioningBehaviour : public Engine::Component {
public:
    Engine::Handle<Engine::LineRenderer> line;

    // Puts the thread's anchor straight above the spider, keeping the anchor's height.
    void Initialize();

    float Y() const;
    void SetY(float value);

    static void RegisterType(Engine::TypeRegistry& registry);
};

// The height of a spider: through its positioning when it has one, else its own object's.
float HangingY(const SpiderPositioningBehaviour* positioning, const Engine::Transform& own);
void SetHangingY(SpiderPositioningBehaviour* positioning, Engine::Transform& own, float value);

}  // namespace Game
