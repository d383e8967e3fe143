#pragma once

#include "Engine/Platform/Event.h"

#include <string>

namespace Game {

// The data of a code puzzle's completion event: the code the player entered.
struct CodeEventArgs : Engine::EventArgs {
    CodeEventArgs() = default;
    explicit CodeEventArgs(std::string code) : code(std::move(code)) {}

    std::string code;
};

}  // namespace Game
