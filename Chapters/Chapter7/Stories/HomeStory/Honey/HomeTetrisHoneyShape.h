#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

#include <vector>

namespace Engine {
class Collider2D;
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class HoneyBoard;
class HomeTetrisHoneyRoot;

struct HoneyTetrisShapeEventArgs : Engine::EventArgs {
    explicit HoneyTetrisShapeEventArgs(std::vector<Engine::GameObject*> transforms) : transforms(std::move(transforms)) {}
    // The landed shape's cells, in child order.
    std::vector<Engine::GameObject*> transforms;
};

// One falling honey shape: it falls a half-row every period, moves a column sideways on a tap
// beside it or an arrow key, and lands on the board when it cannot fall further.
class HomeTetrisHoneyShape : public Engine::Component {
public:
    static constexpr float SideStep = 0.75f;
    static constexpr float FallStep = 0.5f;
    static constexpr const char* HoneyTag = "Honey";

    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    std::vector<Engine::Vector2> otherCoordinates;
    bool shapeIsSingle = false;
    bool shapeIsDoubleUpRight = false;
    bool shapeIsDoubleUpLeft = false;

    float timeToWait = 0.5f;
    float worldXMin = -8;
    float worldXMax = 5;
    float worldYMin = -5;
    float worldYMax = 3;

    Engine::Event<HoneyTetrisShapeEventArgs> Touched;
    Engine::Event<Engine::EventArgs> Finished;

    int XCounter() const { return xCounter; }
    int YCounter() const { return yCounter; }
    bool IsValidPosition() const;
    // The board entry of a cell for the current counters.
    std::pair<int, int> CellEntry(size_t cell) const;

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void MoveSideways(int direction);
    void AddToGrid();
    size_t CellCount() const;

    HoneyBoard* board = nullptr;
    int xCounter = 0;
    int yCounter = 0;
    float elapsedTime = 0;
    bool isTriggered = false;
};

}  // namespace Game
