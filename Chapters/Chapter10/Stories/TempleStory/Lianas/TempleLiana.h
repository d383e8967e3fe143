#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/Common/PointerDrag.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class TempleLianaRoot;

// A leaf behind the lianas, turned about z by the lianas' drags between two limits. The drag
// rotation is kept unclamped, so turning past a limit builds a reserve that must be undone first.
class TempleLeaf : public Engine::Component {
public:
    static constexpr float completedEpsilon = 0.025f;

    // Editor fields.
    Engine::Handle<Engine::GameObject> anchor;
    float minRotation = 0;
    float maxRotation = 90;
    float rotationEpsilon = 1;

    float InternalValue() const { return internalValue; }
    float Rotation() const;

    void SetInternalValue(float delta);
    bool IsCompleted() const;

    void OnStart() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float internalValue = 0;
    Engine::Handle<TempleLianaRoot> root;
};

// A hanging liana dragged up and down between its heights; each drag step turns its leaves by
// their own factor and rotation per unit. Once the puzzle is complete it glides to y 0.5.
class TempleLiana : public Engine::Component {
public:
    static constexpr float yTarget = 0.5f;
    static constexpr float completedEpsilon = 0.025f;

    // Editor fields.
    float minHeight = -1;
    float maxHeight = 1;
    std::vector<Engine::Handle<TempleLeaf>> leaves;
    std::vector<int> leavesFactor;
    std::vector<float> leavesRotation;

    bool IsCompleted() const { return isCompleted; }
    void SetCompleted(bool value) { isCompleted = value; }

    Engine::Event<Engine::EventArgs> Completed;

    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    OffsetDrag drag;
    Engine::Vector3 currentGlobalPosition;
    float deltaDragged = 0;
    bool isCompleted = false;
    Engine::Handle<TempleLianaRoot> root;
};

}  // namespace Game
