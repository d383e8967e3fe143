#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// One symbol of a cipher wheel. Tapping it plays its sound and turns its wheel (its parent) on
// by one symbol.
class CipherSymbolPress : public Engine::Component {
public:
    static constexpr const char* BadCharacterWarning =
        "Cipher symbol {0} should carry exactly one code character, not \"{1}\".";

    // Set per scene object: one character.
    std::string codeCharacter;
    // May be empty.
    Engine::Handle<SoundManager> soundManager;

    // The first character of codeCharacter ('\0' when it is empty).
    char GetCodeCharacter() const { return codeCharacter.empty() ? '\0' : codeCharacter.front(); }

    void OnStart() override;
    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
