#pragma once

#include "Chapters/Chapter8/Stories/CatacombsStory/Cipher/CipherSymbolEventArgs.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;
class TempleCipherSymbols;

// One symbol of a Temple cipher wheel (a child of the wheel): a tap plays its own sound and asks
// the wheel to turn on by one symbol.
class TempleCipherSymbol : public Engine::Component {
public:
    // Editor fields.
    std::string codeCharacter;
    Engine::Handle<SoundManager> soundManager;

    // The first character of codeCharacter ('\0' when it is empty).
    char CodeCharacter() const { return codeCharacter.empty() ? '\0' : codeCharacter.front(); }

    Engine::Event<CipherSymbolEventArgs> Clicked;

    void PlaySound() const;

    void OnStart() override;
    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<TempleCipherSymbols> cipher;
};

}  // namespace Game
