#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Event data carrying a snap position.
struct SnapEventArgs : Engine::EventArgs {
    Engine::Vector3 position;
};

// A draggable object kept inside a world rectangle that jumps onto snap points within reach and
// reports its release (MouseUp).
class DroppedItemBehaviour : public Engine::Component {
public:
    // The distance in x and y under which the object sits on a snap point.
    static constexpr float epsilon = 0.3f;

    bool isDraggable = true;
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;

    Engine::Event<Engine::EventArgs> MouseUp;

    void SetSnapPositions(std::vector<Engine::Vector3> newSnapPositions);
    const std::vector<Engine::Vector3>& SnapPositions() const { return snapPositions; }

    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::vector<Engine::Vector3> snapPositions;
    Engine::Vector3 screenPoint;
    Engine::Vector3 offset;
    bool anchored = false;
};

}  // namespace Game
