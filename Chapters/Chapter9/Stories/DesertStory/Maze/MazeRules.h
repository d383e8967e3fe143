#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Render/Vector3Int.h"

#include <array>
#include <functional>
#include <vector>

namespace Game {

// What a maze cell is, by its tile. STOPPABLE is a member that no cell ever yields.
enum class MazeTileType { WALL = 0, ROAD = 1, FINISH = 2, STOPPABLE = 3, OTHER = 4 };

// The rules of the scarab maze over plain cells, shared by the maze's components.
namespace MazeRules {

// The one direction table of the scarab and the blocks: right, up, left, down.
inline constexpr std::array<Engine::Vector3Int, 4> Directions{
    Engine::Vector3Int{1, 0, 0}, Engine::Vector3Int{0, 1, 0}, Engine::Vector3Int{-1, 0, 0}, Engine::Vector3Int{0, -1, 0}};
inline constexpr int UpIndex = 1;

using CellTypeOf = std::function<MazeTileType(const Engine::Vector3Int&)>;

// The index of the table direction at the smallest angle to the drag vector; the first in table
// order wins a tie (a zero vector gives right).
int NearestDirection(const Engine::Vector3& drag);

// The scarab may step forward only onto a road or finish cell that no block holds (a moving block
// already holds its destination). A cell without a tile is off the maze, whatever the authoring.
bool CanScarabMoveForward(const Engine::Vector3Int& forward, const std::vector<Engine::Vector3Int>& blockCells,
                          const CellTypeOf& cellType);

struct BlockPush {
    size_t block = 0;             // index of the pushed block in `blockCells`
    Engine::Vector3Int target;    // its cell plus its movement direction
    bool blockMoving = false;     // the pushed block is moving
    bool scarabIdle = true;
    Engine::Vector3Int scarabCell;
};

// A block moves one cell onto a road or finish cell that neither the scarab nor another block
// holds, and only while it and the scarab stand still.
bool CanBlockMove(const BlockPush& push, const std::vector<Engine::Vector3Int>& blockCells, const CellTypeOf& cellType);

}  // namespace MazeRules

}  // namespace Game
