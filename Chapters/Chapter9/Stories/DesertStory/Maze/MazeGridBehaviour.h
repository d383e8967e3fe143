#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeRules.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <memory>

namespace Engine {
class Tile;
class Tilemap;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class MazePuzzleControllerBehaviour;

// The maze's tile map: cells of world points, cell centres and what each cell is.
class MazeGridBehaviour : public Engine::Component {
public:
    using TileType = MazeTileType;

    Engine::Handle<MazePuzzleControllerBehaviour> controller;
    Engine::Handle<Engine::Tilemap> tilemap;
    std::shared_ptr<Engine::Tile> wallTile;
    std::shared_ptr<Engine::Tile> roadTile;
    std::shared_ptr<Engine::Tile> finishTile;

    // The cell of (position.x, position.y, 0); the z of the position is ignored.
    Engine::Vector3Int GetCell(const Engine::Vector3& position) const;
    Engine::Vector3 GetCellCenter(const Engine::Vector3Int& cell) const;
    TileType GetCellType(const Engine::Vector3Int& cell) const;
    MazeRules::CellTypeOf CellTypes() const;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
