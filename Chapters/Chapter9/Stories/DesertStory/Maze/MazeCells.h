#pragma once

#include "Engine/Render/Vector3Int.h"

#include <string>

namespace Engine {
class Component;
}

namespace Game {

class EnvironmentStorage;
class MazeGridBehaviour;

// Where a maze piece stands when the maze starts: when solved, its stored cell; otherwise (and
// when the stored cell is missing or unreadable, with a warning) the cell of its scene position.
Engine::Vector3Int StartCellOf(const Engine::Component& piece, const MazeGridBehaviour& maze, bool finished,
                               const EnvironmentStorage* storage, const std::string& envName);

}  // namespace Game
