/*
 * Holds the movement decisions of the maze as stateless functions over plain cells. A drag vector
 * becomes an index into the shared direction table, and a step or push is accepted or refused from
 * the listed block cells and a lookup supplied by the caller.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeRules.h"

namespace Game::MazeRules {

int NearestDirection(const Engine::Vector3& drag) {
    int best = 0;
    float bestAngle = 1e9f;
    for (int i = 0; i < static_cast<int>(Directions.size()); ++i) {
        const Engine::Vector3 direction(static_cast<float>(Directions[i].x), static_cast<float>(Directions[i].y), 0);
        const float angle = Engine::Vector3::Angle(drag, direction);
        // The strict comparison keeps the earlier entry on a tie: a drag of (1, 1, 0) is 45
        // degrees from right and from up, and gives 0.
        if (angle < bestAngle) {
            bestAngle = angle;
            best = i;
        }
    }
    return best;
}

bool CanScarabMoveForward(const Engine::Vector3Int& forward, const std::vector<Engine::Vector3Int>& blockCells,
                          const CellTypeOf& cellType) {
    for (const auto& cell : blockCells) {
        if (cell == forward) return false;
    }
    const MazeTileType type = cellType(forward);
    return type == MazeTileType::ROAD || type == MazeTileType::FINISH;
}

bool CanBlockMove(const BlockPush& push, const std::vector<Engine::Vector3Int>& blockCells, const CellTypeOf& cellType) {
    if (push.blockMoving || !push.scarabIdle || push.target == push.scarabCell) return false;
    const MazeTileType type = cellType(push.target);
    if (type == MazeTileType::WALL || type == MazeTileType::OTHER) return false;
    for (size_t i = 0; i < blockCells.size(); ++i) {
        // The pushed block's own entry is skipped by index; the other entries are compared with
        // the target cell.
        if (i != push.block && blockCells[i] == push.target) return false;
    }
    return true;
}

}  // namespace Game::MazeRules
