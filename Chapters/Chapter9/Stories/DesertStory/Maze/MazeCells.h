#pragma once

#include "Engine/Render/Vector3Int.h"

#include <optional>
#include <string>

namespace Game {

class EnvironmentStorage;

// The stored cell of a maze piece; nothing, with a warning naming the piece, when it is missing
// or cannot be read (the piece then keeps the cell of its scene position).
std::optional<Engine::Vector3Int> LoadStoredCell(const EnvironmentStorage* storage, const std::string& envName,
                                                 const std::string& owner);

}  // namespace Game
