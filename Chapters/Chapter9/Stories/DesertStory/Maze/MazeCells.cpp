/*
 * Looks up the saved cell of a maze piece. A missing value is logged with the piece's name and
 * gives nullopt, so the caller can tell it from a real cell; otherwise the result of ReadCell is
 * passed on.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Maze/MazeCells.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"
#include "Engine/Platform/Log.h"

namespace Game {

std::optional<Engine::Vector3Int> LoadStoredCell(const EnvironmentStorage* storage, const std::string& envName,
                                                 const std::string& owner) {
    if (!StoredValue::Has(storage, envName)) {
        Engine::Log::Warning("{0} of a solved maze has no stored cell under \"{1}\"; it stays at its scene position.",
                             owner, envName);
        return std::nullopt;
    }
    return DesertStored::ReadCell(storage, envName);
}

}  // namespace Game
