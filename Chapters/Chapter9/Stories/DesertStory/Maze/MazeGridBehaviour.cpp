/*
 * Answers the maze's questions about its tile map: which cell a point lies in, where a cell's
 * centre is and what kind of tile it holds. On start it reports itself to the controller's
 * MazeGridLoaded group, which lets the controller initialize the pieces.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeGridBehaviour.h"

#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeGroups.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazePuzzleControllerBehaviour.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Tilemap.h"

namespace Game {

Engine::Vector3Int MazeGridBehaviour::GetCell(const Engine::Vector3& position) const {
    const auto* map = tilemap.Get();
    return map ? map->WorldToCell({position.x, position.y, 0}) : Engine::Vector3Int{};
}

Engine::Vector3 MazeGridBehaviour::GetCellCenter(const Engine::Vector3Int& cell) const {
    const auto* map = tilemap.Get();
    // Without a map the grid's own position stands in, so callers still get a usable point.
    return map ? map->GetCellCenterWorld(cell) : GetTransform().Position();
}

MazeGridBehaviour::TileType MazeGridBehaviour::GetCellType(const Engine::Vector3Int& cell) const {
    const auto* map = tilemap.Get();
    const auto tile = map ? map->GetTile(cell) : nullptr;
    // An empty cell must leave here, or it would equal a tile field that was left unset. The
    // comparisons below are by tile object, so a different tile with the same look counts as
    // OTHER.
    if (!tile) return TileType::OTHER;
    if (tile == wallTile) return TileType::WALL;
    if (tile == roadTile) return TileType::ROAD;
    if (tile == finishTile) return TileType::FINISH;
    return TileType::OTHER;
}

// The returned function holds a pointer to this grid and must not outlive it.
MazeRules::CellTypeOf MazeGridBehaviour::CellTypes() const {
    return [this](const Engine::Vector3Int& cell) { return GetCellType(cell); };
}

void MazeGridBehaviour::OnStart() {
    if (!tilemap) Engine::Log::Warning("Maze grid \"{0}\" has no tile map.", GetGameObject().Name());
    if (auto group = MazeGroups::Get(controller.Get(), MazeGroups::MazeGridLoaded, *this))
        group->CompleteDependency(MazeGroups::IdOf(*this));
}

void MazeGridBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MazeGridBehaviour>("MazeGridBehaviour")
        .Field("controller", &MazeGridBehaviour::controller)
        .Field("tilemap", &MazeGridBehaviour::tilemap)
        .Field("wallTile", &MazeGridBehaviour::wallTile)
        .Field("roadTile", &MazeGridBehaviour::roadTile)
        .Field("finishTile", &MazeGridBehaviour::finishTile);
}

}  // namespace Game
