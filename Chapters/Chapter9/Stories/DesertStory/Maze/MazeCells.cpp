#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeCells.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeGridBehaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/Log.h"

namespace Game {

Engine::Vector3Int StartCellOf(const Engine::Component& piece, const MazeGridBehaviour& maze, bool finished,
                               const EnvironmentStorage* storage, const std::string& envName) {
    const Engine::Vector3Int sceneCell = maze.GetCell(piece.GetTransform().Position());
    if (!finished) return sceneCell;
    const std::string owner = piece.GetGameObject().Name();
    if (!DesertStored::HasMarker(storage, envName)) {
        Engine::Log::Warning("{0} of a solved maze has no stored cell under \"{1}\"; it stays at its scene position.",
                             owner, envName);
        return sceneCell;
    }
    return DesertStored::ReadCell(storage, envName, owner).value_or(sceneCell);
}

}  // namespace Game
