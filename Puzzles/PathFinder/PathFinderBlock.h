#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/PathFinder/PathFinderEventArgs.h"

namespace Engine {
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// A cell of the path grid. The cells are the children of one parent, row-major, numbered from 1
// in child order; the grid's root (with the row length) is the parent's parent. A tap closes
// every cell not in the current path and opens the untapped grid neighbours of this cell
// (never cell 1, which only a reset opens).
class PathFinderBlock : public Engine::Component {
public:
    // Cell count, row length, the cell parent and this cell's number, taken when it starts.
    int childCount = 0;
    int separator = 0;
    Engine::Transform* parentTransform = nullptr;
    int index = 0;
    // Tapped in the current path.
    bool WasPressed = false;

    Engine::Event<PathFinderEventArgs> Pressed;
    Engine::Event<PathFinderRefreshEventArgs> Refreshed;
    Engine::Event<PathFinderNextEventArgs> Nexted;
    Engine::Event<PathFinderBackEventArgs> Back;
    Engine::Event<PathFinderFirstBlockEventArgs> First;
    Engine::Event<PathFinderLastBlockEventArgs> Last;

    bool IsFirstBlock() const { return isFirstBlock; }
    bool IsLastBlock() const { return isLastBlock; }

    void OnStart() override;
    void OnPointerUpAsButton() override;

    // Closes every cell from 2 on that is not in the current path.
    void Refresh();
    // Raises this cell's Refreshed for cell i (its object and flags); nothing for no such cell.
    void RefreshSpecificChild(int i);
    // False for a cell of the first column below the first row.
    bool IsLeftEdgeException() const;
    // False for a cell of the last column.
    bool IsRightEdgeException() const;

    // Cell i of this grid (1-based); nullptr when there is none.
    PathFinderBlock* Cell(int i) const;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OpenNeighbours();
    void SetColliderEnabled(bool enabled);

    bool isFirstBlock = false;
    bool isLastBlock = false;
};

}  // namespace Game
