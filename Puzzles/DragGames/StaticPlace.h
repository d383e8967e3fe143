#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// A drop place of a drag-to-place game, with the symbol it adds to the code.
class CodeSymbolPlace : public Engine::Component {
public:
    // Set per scene object: one character.
    std::string codeSymbol;

    char GetCodeSymbol() const { return codeSymbol.empty() ? '\0' : codeSymbol.front(); }
};

// A place of the pair game.
class StaticPlace : public CodeSymbolPlace {
public:
    static void RegisterType(Engine::TypeRegistry& registry);
};

// A place of the position game.
class StaticPlacePosition : public CodeSymbolPlace {
public:
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
